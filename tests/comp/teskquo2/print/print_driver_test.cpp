/*
 * Drives printSubmission with a fixture that is its own print engine, and checks what reaches the
 * engine, the host log and the caller. On every call createPdf notes the file name and the
 * template text, then returns what the exchangeable render callback decides. A test fills the data
 * with submit, adjusts render or the setting druck.vorlage, and calls print. File names, log lines
 * and settings live in the fixture, so a test that prints more than once has to reckon with what
 * the earlier run left.
 */
#include "comp/teskquo2/print/print_driver.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

#include <unistd.h>

#include "hostapi/print/fixation_external_class.h"
#include "hostapi/print/iterator_attendant.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

// The engine base is private, so *this converts to IPrintEngine inside the members of this class
// but not in the test bodies, which go through print.
class PrintDriverTest : public PrintTest, private IPrintEngine {
public:
    PrintDriverTest() {
        host.logLevel = LogLevel::Info;
        parameters.printFileName = "out/erkl.pdf";
    }

    TeskErrorCode print() {
        return printSubmission({host, data, defdaten, *this, form(), {}, tesk_e77_2025::printTemplate()});
    }

    std::function<TeskErrorCode(const IPrintDaten&)> render = [](const IPrintDaten&) { return TESK_OK; };
    Lines fileNames;
    std::string usedTemplate;

private:
    TeskErrorCode createPdf(IProcessingData& /*data*/, IPrintDaten& daten, const ObjectFactory& factory,
                            PrintProperties /*properties*/, std::string_view templateText,
                            bool severalBlocks) override {
        EXPECT_EQ(severalBlocks, daten.getBlockCount() > 1);
        EXPECT_NE(factory.newInstance<FormatFixationExternalClass>("EUERVorbereitung"), nullptr);
        EXPECT_EQ(factory.newInstance<IteratorAttendant>("EUERVorbereitung"), nullptr);
        // The name is noted before render runs, so a block whose rendering fails or throws still
        // counts in fileNames.
        fileNames.push_back(daten.getFileName());
        usedTemplate = templateText;
        return render(daten);
    }
};

TEST_F(PrintDriverTest, PrintsEachBlockWithTheEmbeddedTemplate) {
    submit({"A", "B"});
    EXPECT_EQ(print(), TESK_OK);
    // The name of the block goes between stem and extension: "out/erkl.pdf" and "A" give
    // "out/erkl_A.pdf".
    EXPECT_THAT(fileNames, ElementsAre("out/erkl_A.pdf", "out/erkl_B.pdf"));
    EXPECT_EQ(usedTemplate.size(), tesk_e77_2025::printTemplate().inflatedSize);
    EXPECT_THAT(host.lines, ElementsAre("2 Beginne PDF-Erstellung von 2 Nutzdatenbloecken",
                                        "2 Beende PDF-Erstellung: Keine Fehler"));
}

TEST_F(PrintDriverTest, StopsAtTheFirstBlockThatFails) {
    submit({"A", "B", "C"});
    render = [](const IPrintDaten& daten) {
        // Block indices start at 0, so index 1 is "B"; two noted names then prove that "C" was not
        // tried.
        return daten.getBlockIndex() == 1 ? TESK_PRINT_UNGUELTIGER_DATEI_PFAD : TESK_OK;
    };
    EXPECT_EQ(print(), TESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_EQ(fileNames.size(), 2);
    EXPECT_THAT(
        host.lines,
        ElementsAre(testing::_, StartsWith("4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = TESK_PRINT_"),
                    "2 Beende PDF-Erstellung: Fehler sind aufgetreten"));
}

TEST_F(PrintDriverTest, LetsNoExceptionReachTheHost) {
    // Nothing has been submitted yet, and the run ends before the opening log line is written.
    EXPECT_EQ(print(), TESK_GLOBAL_UNKNOWN);
    EXPECT_THAT(host.lines, ElementsAre("4 Keine Nutzdaten vorhanden"));

    submit({"A", "B"});
    render = [](const IPrintDaten&) -> TeskErrorCode { throw std::runtime_error("kaputt"); };
    EXPECT_EQ(print(), TESK_GLOBAL_UNKNOWN);
    EXPECT_EQ(fileNames.size(), 1);
    EXPECT_THAT(host.lines, Contains("4 Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"));

    forgetReports();
    // A link to itself cannot be resolved, which makes the lookup of the template file throw. The
    // process id keeps parallel runs apart, because create_symlink fails on a path that exists.
    const std::filesystem::path loop = testing::TempDir() + "print_driver_loop_" + std::to_string(getpid());
    std::filesystem::create_symlink(loop, loop);
    host.settings["druck.vorlage"] = loop;
    EXPECT_EQ(print(), TESK_GLOBAL_UNKNOWN);
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("4 Es wurde eine Ausnahme")));
    std::filesystem::remove(loop);
}

TEST_F(PrintDriverTest, HandsOnATemplateSettingThatIsXmlAndTakesTheOwnForAnEmptyOne) {
    submit({"A"});
    // The leading blank does not turn the text into a file name, and it reaches the engine
    // unchanged.
    const std::string xml = " <?xml version='1.0'?><teskprint/>";
    host.settings["druck.vorlage"] = xml;
    EXPECT_EQ(print(), TESK_OK);
    EXPECT_EQ(usedTemplate, xml);
    EXPECT_THAT(host.lines.front(), testing::EndsWith("getPageDescription  Externe Druckvorlage verwendet"));

    forgetReports();
    host.settings["druck.vorlage"] = "";
    EXPECT_EQ(print(), TESK_OK);
    EXPECT_EQ(usedTemplate.size(), tesk_e77_2025::printTemplate().inflatedSize);
}

TEST_F(PrintDriverTest, PrintsNothingForATemplateSettingThatNamesNoFile) {
    submit({"A"});
    host.settings["druck.vorlage"] = "no/such/file.xml";
    EXPECT_EQ(print(), TESK_PRINT_DRUCKVORLAGE_NICHT_GEFUNDEN);
    EXPECT_TRUE(fileNames.empty());
    EXPECT_THAT(host.lines, ElementsAre("4 Die in den Einstellungen uebergebene Druckvorlage \"no/such/file.xml\" ist "
                                        "weder eine lesbare Datei noch eine Druckvorlage"));
}

}  // namespace
}  // namespace tesk::quo2::test
