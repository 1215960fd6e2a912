/*
 * Runs the teskhost program's check command through a shell and judges it by exit status, standard
 * output and standard error. Status 0 means accepted, 1 rejected with findings, and 2 that no
 * verdict could be given or delivered. Results go to standard output as text or JSON, log lines
 * and failure messages to standard error. The tests save their inputs under relative names or use
 * the example submission behind $EXAMPLES.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "tests/e2e/teskhost_fixture.h"

namespace tesk::e2e {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;

using Check = Teskhost;

// An edit swaps the first text for the second. The alias is added to see it come back in the
// report.
constexpr Edit kUnknownOwner{"<E6000604>1<", "<E6000604 alias=\"mine\">7<"};

TEST_F(Check, AcceptsAValidSubmissionFromAFileOrAPipe) {
    save("in.xml", minimalSubmission());
    const Finished file = run("teskhost check in.xml");
    EXPECT_EQ(file.status, 0);
    EXPECT_EQ(file.out, "in.xml: accepted (0 errors, 0 hints)\n");
    EXPECT_EQ(file.err, "");

    const Finished pipe = run("cat in.xml | teskhost check --json -");
    EXPECT_EQ(pipe.status, 0);
    // Both sides are parsed, so spacing and the order of keys do not matter.
    EXPECT_EQ(json::parse(pipe.out),
              json::parse(R"({"code": 0, "name": "TESK_OK", "blockErrors": [], "findings": []})"));
}

TEST_F(Check, ExplainsErrorsToPeopleAndToPrograms) {
    save("in.xml", minimalSubmission({kWrongReceiver, kUnknownOwner}));
    const Finished text = run("teskhost check in.xml");
    EXPECT_EQ(text.status, 1);
    EXPECT_THAT(text.out, StartsWith("in.xml: error 10010: Der Empfänger"));
    EXPECT_THAT(text.out, HasSubstr(": line 9: /EUER[1]/Allg[1]/E6000604[1]: Bitte wählen"));
    EXPECT_THAT(text.out, testing::EndsWith("in.xml: rejected (2 errors, 0 hints)\n"));

    const json report = json::parse(run("teskhost check --json in.xml").out);
    EXPECT_EQ(report["code"], 610001002);
    // The wrong receiver concerns the whole block and is reported here by number, while the field
    // error is a finding. That is why the text counts two errors and findings holds one.
    EXPECT_EQ(report["blockErrors"], json::array({10010}));
    ASSERT_EQ(report["findings"].size(), 1U);
    EXPECT_EQ(report["findings"][0]["severity"], "error");
    EXPECT_EQ(report["findings"][0]["field"], "/EUER[1]/Allg[1]/E6000604[1]");
    // The line number is a string in the report, not a number.
    EXPECT_EQ(report["findings"][0]["line"], "9");
    EXPECT_EQ(report["findings"][0]["alias"], "mine");
}

TEST_F(Check, EndsAnythingElseWithOneMessage) {
    const std::string valid = minimalSubmission();
    save("valid.xml", valid);
    save("empty.xml", "");
    save("cut.xml", valid.substr(0, valid.size() / 2));
    save("binary.xml", "\xFF\xFE\x01 no XML");
    // The extra block is put in front of the valid one, so the reader meets two of them.
    save("twice.xml", minimalSubmission({{"<DatenTeil>",
                                          "<DatenTeil><Nutzdatenblock><Nutzdaten><E77 version=\"2025\"/>"
                                          "</Nutzdaten></Nutzdatenblock>"}}));
    // "." is a directory, which exists but cannot be read as a file. The test date fails here
    // because --test-case is missing, and valid.xml is no library that could be loaded as a
    // plugin. The last three are wrong command lines: an unknown choice, a setting without a
    // value, and an option that check does not take.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"missing.xml", "TESK_GLOBAL_DATEI_NICHT_GEFUNDEN"},
        {".", "TESK_IO_FEHLER"},
        {"empty.xml", "TESK_IO_PARSE_FEHLER"},
        {"cut.xml", "TESK_IO_PARSE_FEHLER"},
        {"binary.xml", "TESK_IO_PARSE_FEHLER"},
        {"twice.xml", "TESK_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE"},
        {"--set test.datum=20260301120000 valid.xml", "TESK_GLOBAL_ECHTFALL_NICHT_ERLAUBT"},
        {"--plugin valid.xml valid.xml", "TESK_GLOBAL_PLUGININITIALISIERUNG"},
        {"--only warnings valid.xml", "TESK_GLOBAL_UNGUELTIGER_PARAMETER"},
        {"--set test.datum valid.xml", "TESK_GLOBAL_UNGUELTIGER_PARAMETER"},
        {"--pdf out.pdf valid.xml", "TESK_GLOBAL_UNGUELTIGER_PARAMETER"},
    };
    for (const auto& [arguments, name] : cases) {
        SCOPED_TRACE(arguments);
        const Finished text = run("teskhost check " + arguments);
        EXPECT_EQ(text.status, 2);
        EXPECT_EQ(text.out, "");
        EXPECT_THAT(text.err, HasSubstr(name));
        // One line end means one message, with no usage text or log lines around it.
        EXPECT_EQ(std::ranges::count(text.err, '\n'), 1) << text.err;
        // With --json the same failure is named on standard output, so a program need not read the
        // error text.
        EXPECT_EQ(json::parse(run("teskhost check --json " + arguments).out)["name"], name);
    }
}

TEST_F(Check, RefusesAnUnknownSettingAndATestDateOfAnotherForm) {
    const std::string form = "test.datum must be a date and time of day as YYYYMMDDhhmmss, not ";
    // The first four have the wrong length or characters, with 13 digits and 15 on either side of
    // the required 14. The others have 14 digits but name no real moment: month 13, 29 February of
    // a common year, 31 April, hour 24, minute 60 and second 60.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"test.datum=xyz", form + "xyz"},
        {"test.datum=2025010112000", form + "2025010112000"},
        {"test.datum=202501011200000", form + "202501011200000"},
        {"test.datum=2025-01-01T1200", form + "2025-01-01T1200"},
        {"test.datum=20251301120000", form + "20251301120000"},
        {"test.datum=20250229120000", form + "20250229120000"},
        {"test.datum=20250431120000", form + "20250431120000"},
        {"test.datum=20250101240000", form + "20250101240000"},
        {"test.datum=20250101126000", form + "20250101126000"},
        {"test.datum=20250101120060", form + "20250101120060"},
        {"druck.vorlag=own.xml",
         "unknown setting druck.vorlag; the settings are test.datum, log.detail, druck.vorlage, "
         "hersteller.id, hersteller.pk, hersteller.freigabe1, hersteller.freigabe2"},
    };
    for (const auto& [setting, reason] : cases) {
        const Finished check = run("teskhost check --test-case --set " + setting + " $EXAMPLES/minimal.xml");
        EXPECT_EQ(check.status, 2) << setting;
        EXPECT_THAT(check.err, HasSubstr("TESK_GLOBAL_UNGUELTIGER_PARAMETER (610001222): --set: " + reason)) << setting;
    }
    // The seven settings listed in the message above are all accepted, even an empty
    // druck.vorlage. 2028 is a leap year, so 29 February at 23:59:59 is a valid date.
    const Finished known =
        run("teskhost check --test-case $EXAMPLES/minimal.xml --set test.datum=20280229235959 --set log.detail=true "
            "--set druck.vorlage= --set hersteller.id=1 --set hersteller.pk=1 --set hersteller.freigabe1=1 "
            "--set hersteller.freigabe2=2");
    EXPECT_EQ(known.status, 0) << known.err;
}

TEST_F(Check, TakesATestDateForATestCaseAndLogsOnRequest) {
    const Finished check =
        run("teskhost check --test-case --log-level 2 --set test.datum=20260301120000 $EXAMPLES/minimal.xml");
    EXPECT_EQ(check.status, 0);
    // Log lines go to standard error; level 2 lets info through and holds debug back.
    EXPECT_THAT(check.err, HasSubstr("[info] Lese DatenTeil...\n"));
    EXPECT_THAT(check.err, testing::Not(HasSubstr("[debug]")));
}

TEST_F(Check, TakesItsOptionsInAnyPosition) {
    save("in.xml", minimalSubmission());
    // Options stand before the command and after the file. The date has to take effect for this
    // finding to appear, which shows that the early options were not dropped.
    const Finished early = run("teskhost --json --set test.datum=20250301120000 check in.xml --test-case");
    EXPECT_EQ(early.status, 1);
    EXPECT_EQ(json::parse(early.out)["findings"][0]["key"], "109000009");
}

TEST_F(Check, SparesOnlyTheNamedManufacturerTheReleaseDateChecks) {
    // On this early date the example is rejected unless hersteller.id equals hersteller.freigabe2:
    // no id and 8 both fail, 7 passes.
    const std::string early =
        "teskhost check $EXAMPLES/minimal.xml --test-case --set test.datum=20250301120000 --set hersteller.freigabe2=7";
    EXPECT_EQ(run(early).status, 1);
    EXPECT_EQ(run(early + " --set hersteller.id=8").status, 1);
    EXPECT_EQ(run(early + " --set hersteller.id=7").status, 0);
}

TEST_F(Check, FailsWhenItsOutputIsLost) {
    // Writes to /dev/full fail as on a full disk. The submission itself is acceptable, so status 0
    // would hide that the result was lost.
    const Finished full = run("teskhost check $EXAMPLES/minimal.xml >/dev/full");
    EXPECT_EQ(full.status, 2);
    EXPECT_THAT(full.err, HasSubstr("cannot write to standard output"));

    // The pipe's only reader is closed before the program starts.
    const Finished closed = run("mkfifo pipe; exec 3<>pipe 4>pipe 3<&-; teskhost check $EXAMPLES/minimal.xml >&4");
    // Descriptor 3 is opened for reading and writing first, because opening a pipe just for
    // writing waits for a reader. Status 2 shows that the program saw the failed write itself
    // instead of being ended by SIGPIPE.
    EXPECT_EQ(closed.status, 2);
    EXPECT_THAT(closed.err, HasSubstr("cannot write to standard output"));
}

}  // namespace
}  // namespace tesk::e2e
