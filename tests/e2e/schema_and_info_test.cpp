/*
 * Asks the program for its schema, its versions and its help, and the plugin library for its
 * symbols. xmllint and nm serve as judges from outside. Both suite names stand for the same
 * fixture and differ only in the test report.
 */
#include "tests/e2e/teskhost_fixture.h"

namespace tesk::e2e {
namespace {

using testing::HasSubstr;

using Schema = Teskhost;
using Info = Teskhost;

TEST_F(Schema, ValidatesTheExamplesAndWhatIsWritten) {
    // The substitution runs in the test's shell, and the quotes keep the path one word.
    const std::string validate = "xmllint --noout --schema \"$(teskhost schema xsd)\" ";
    const Finished valid =
        run("teskhost write $EXAMPLES/minimal.xml >out.xml && " + validate + "out.xml $EXAMPLES/*.xml");
    EXPECT_EQ(valid.status, 0) << valid.err;

    // The edit reaches the opening and the closing tag alike, so the file stays well-formed and
    // fails by the schema alone.
    save("in.xml", minimalSubmission({{"E6000016", "Unbekannt"}}));
    EXPECT_THAT(run(validate + "in.xml").err, HasSubstr("in.xml fails to validate"));
}

TEST_F(Info, ShowsVersionsServicesAndProcessingInformation) {
    const Finished info = run("teskhost info");
    EXPECT_EQ(info.status, 0);
    for (const char* const line : {"file: 2025, 43, 2, 4\n", "schemas: E77 (5.0-43.2-0)\n",
                                   "Service 2 (data processing) of EUER_2025\n", "verfahren: VestraErklaerung\n"}) {
        EXPECT_THAT(info.out, HasSubstr(line));
    }
}

TEST_F(Info, HelpIsNoFailureButAMissingCommandIs) {
    const Finished help = run("teskhost print --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("--pdf OUT"));
    EXPECT_EQ(run("teskhost").status, 2);
}

TEST_F(Info, ThePluginExportsItsEntryPointsAndNothingElse) {
    // Compared as a whole, so an additional symbol fails as a missing one does. The C locale fixes
    // the sorting: capitals first, and "2" before "_".
    EXPECT_EQ(run("LC_ALL=C nm --dynamic --defined-only --just-symbols '" TESK_PLUGIN_PATH "'").out,
              "ErzeugeKVValidator_tesk_e77_2025\n"
              "ReleaseKVValidator_tesk_e77_2025\n"
              "tesk_plugin2_initialize\n"
              "tesk_plugin_get_dataprocessing_service_euer\n"
              "tesk_plugin_get_processinginformation_service_euer\n"
              "tesk_plugin_get_schema_resolver_service_euer\n"
              "tesk_plugin_get_selectlistservice_euer\n"
              "tesk_plugin_get_types\n");
}

}  // namespace
}  // namespace tesk::e2e
