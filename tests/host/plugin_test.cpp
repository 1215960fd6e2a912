/*
 * Loads the real plugin library and uses it through its services, as a host does. The fixture
 * gives each test a fresh Plugin, the tax office data and the minimal example. Data processing
 * follows a fixed order, read, then process or write, and the tests also cover what happens when a
 * step fails. Findings go from the service through a ResultSink into FindingKeys, where a test can
 * compare them.
 */
#include "host/plugin.h"

#include <gmock/gmock.h>

#include "host/files.h"
#include "host/result_sink.h"
#include "host/submission.h"
#include "host/tax_office_data.h"
#include "util/compression.h"
#include "util/text.h"
#include "util/xml/xerces_session.h"

namespace tesk::host {
namespace {

using namespace plugin2::iface;
using testing::ElementsAre;
using testing::Field;

// Collects findings and block errors in one list, in the order of their arrival. Block errors are
// turned into their number, so both kinds can be compared as text.
struct FindingKeys final : IFindingReceiver {
    void addFinding(Severity /*severity*/, const Finding& finding) override { keys.push_back(finding.key); }
    void addBlockError(BlockError error) override { keys.push_back(std::to_string(static_cast<int>(error))); }

    std::vector<std::string> keys;
};

class LoadedPlugin : public testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse, so the Xerces session is open
    // before the plugin is loaded and closes only after it is gone.
    util::xml::XercesSession xerces_;
    const Plugin plugin_{TESK_PLUGIN_PATH};
    const TaxOfficeData taxOffices_{};
    const std::string minimal_ = readFile(TESK_EXAMPLES_DIR "/minimal.xml");
};

TEST_F(LoadedPlugin, HasRegisteredItsServices) {
    EXPECT_EQ(plugin_.getVersions().product, "43, 2, 4, 0");
    EXPECT_EQ(plugin_.getVersions().file, "2025, 43, 2, 4");
    EXPECT_EQ(plugin_.getVersions().minimumHost, "42.0.0.0");

    const auto ofType = [](ServiceType type) { return Field(&ServiceRegistration::type, type); };
    // ElementsAre also compares the order, so registering the same services in another order fails
    // here.
    EXPECT_THAT(plugin_.getRegistrations(),
                ElementsAre(ofType(ServiceType::SelectList), ofType(ServiceType::ProcessingInfo),
                            ofType(ServiceType::SchemaResolver), ofType(ServiceType::DataProcessing)));

    // The schema resolver gives these four entries. Data processing gives the same four and the
    // two added below, so one map serves both checks.
    PluginInformation expected{{"Datenart", "E77"},
                               {"Label-Information", "5.0"},
                               {"QUO Runtime-Version", "54_0"},
                               {"Veranlagungszeitraum", "2025"}};
    EXPECT_EQ(plugin_.getRegistration(ServiceType::SchemaResolver).information, expected);
    expected.emplace("Druckvorlage-Information", "2025_e77.xml*5.0");
    expected.emplace("QUO Paketbezeichnung", "E77_2025_Label_5.0_zu_2.0_v2");
    EXPECT_EQ(plugin_.getRegistration(ServiceType::DataProcessing).information, expected);
}

TEST_F(LoadedPlugin, AnswersThroughItsSmallerServices) {
    const auto information = plugin_.createProcessingInfoService();
    // Setting the value does not change what is read back. Names are compared with their case, so
    // "AllowPrinting" is unknown.
    information->setValue("allowPrinting", "false");
    EXPECT_EQ(information->getValue("allowPrinting"), "true");
    EXPECT_EQ(information->getValue("AllowPrinting"), std::nullopt);

    const auto resolver = plugin_.createSchemaResolverService();
    // Either value() throws when it is empty, which ends the test. The schema is held compressed
    // and needs its stored size to be unpacked.
    const SchemaEntry entry = resolver->resolve(resolver->getEntrySchemaName().value()).value();
    EXPECT_THAT(util::uncompress(entry.compressed, entry.uncompressedSize).text, testing::StartsWith("<?xml"));
    EXPECT_FALSE(resolver->resolve("./E77-2025-Nutzdaten.xsd"));
    EXPECT_FALSE(resolver->getAlternativeSchemaName());

    std::string lists;
    EXPECT_EQ(plugin_.createSelectListService()->getSelectList("", lists), TESK_GLOBAL_KEINE_DATEN_VORHANDEN);
}

TEST_F(LoadedPlugin, WritesNothingAfterAFailedRead) {
    const auto service = plugin_.createDataProcessingService();
    Submission submission("<Vestra/>");
    EXPECT_EQ(service->readAlternate(submission), TESK_IO_DATENTEILNOTFOUND);
    // A failed read leaves the service without data, so write must refuse instead of producing a
    // document.
    EXPECT_EQ(service->write(submission), TESK_GLOBAL_ILLEGAL_STATE);
}

TEST_F(LoadedPlugin, TellsItsHostTheReceiverInSpiteOfErrors) {
    const auto service = plugin_.createDataProcessingService();
    // Only the office number changes, from 9181 to 9182. The document can still be read, and the
    // error appears only in process().
    Submission submission(util::utf8str::replaceAll(minimal_, ">9181<", ">9182<"));
    FindingKeys findings;
    ResultSink sink(findings);
    EXPECT_EQ(service->read(submission), TESK_OK);
    EXPECT_EQ(service->process(submission, taxOffices_, sink), TESK_GLOBAL_PRUEF_FEHLER);
    // The receiver has to be set even though process() reports an error, because the host takes it
    // from the submission.
    EXPECT_EQ(submission.getParameters().getEmpfaenger(), "BY");
    EXPECT_THAT(findings.keys, ElementsAre("10010"));
}

}  // namespace
}  // namespace tesk::host
