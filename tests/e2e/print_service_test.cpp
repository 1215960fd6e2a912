// Printing as a host may ask for it and teskhost does not: among other calls, and for a case without authentication.
#include <memory>
#include <string>
#include <vector>

#include "host/components.h"
#include "host/files.h"
#include "host/plugin.h"
#include "host/print/print_engine.h"
#include "host/result_sink.h"
#include "host/submission.h"
#include "host/tax_office_data.h"
#include "tests/e2e/teskhost_fixture.h"
#include "util/text.h"
#include "util/xml/xerces_session.h"

namespace tesk::e2e {
namespace {

using namespace host;
using namespace plugin2::iface;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The findings and the error lines of the log.
struct Complaints final : IFindingReceiver, IHostLogger {
    // The severity is dropped, so a mere hint fails a test in TearDown as an error does.
    void addFinding(Severity /*severity*/, const Finding& finding) override { lines.push_back(finding.key); }
    void addBlockError(BlockError error) override { lines.push_back(std::to_string(static_cast<int>(error))); }
    bool isEnabled(LogLevel level) const override { return level == LogLevel::Error; }
    // Asks for the level itself, so that a message below Error that was sent without a call of
    // isEnabled is not taken for a complaint.
    void log(LogLevel level, std::string_view text) override {
        if (isEnabled(level)) {
            lines.emplace_back(text);
        }
    }

    std::vector<std::string> lines;
};

class PrintService : public Teskhost {
protected:
    // The sink, the print engine and the log scope share complaints_, so one check at the end
    // covers whatever reading, processing, writing and printing reported.
    void TearDown() override { EXPECT_THAT(complaints_.lines, IsEmpty()); }

    void read(Submission& submission) { EXPECT_EQ(service_->read(submission), TESK_OK); }

    void process(Submission& submission) {
        ResultSink sink(complaints_);
        EXPECT_EQ(service_->process(submission, taxOffices_, sink), TESK_OK);
    }

    /// The written blocks without the Telenummer, which differs from run to run.
    std::string write(Submission& submission) {
        EXPECT_EQ(service_->write(submission), TESK_OK);
        // A copy, since the Telenummer is cut out of it. The closing tag stays:
        // "<TeleNummer>AB1</TeleNummer>" becomes "</TeleNummer>". If there is no Telenummer, erase
        // throws std::out_of_range and the test fails.
        std::string blocks(submission.getWrittenEnvelope()[1]);
        const std::size_t start = blocks.find("<TeleNummer>");
        return blocks.erase(start, blocks.find("</TeleNummer>") - start);
    }

    /// The text as it stands on the pages.
    std::string print(Submission& submission) {
        PrintEngine engine(complaints_);
        EXPECT_EQ(service_->print(submission, taxOffices_, engine), TESK_OK);
        save("out.pdf", engine.getDocuments().at(0).content);
        // What qpdf says goes to the error stream, so the result holds the page text alone. If its
        // check fails, pdftotext does not run and the text is empty.
        return run("qpdf --check out.pdf >&2 && pdftotext -layout out.pdf -").out;
    }

private:
    // The order of these members matters, as they are destroyed in reverse: the service goes
    // before the plugin that created it, the log scope before the complaints it refers to, and the
    // Xerces session last.
    util::xml::XercesSession xerces_;
    Complaints complaints_;
    LogScope logScope_{complaints_};
    const Plugin plugin_{TESK_PLUGIN_PATH};
    const TaxOfficeData taxOffices_{};
    const std::unique_ptr<IVestraDataProcessingService> service_ = plugin_.createDataProcessingService();
};

// Partner 1 gets the number 9 but keeps the first place in the XML. The written blocks keep that
// order, 9 before 2, while the print sorts by number, 2 before 9. Writing again after the print
// must give the same text, which shows that the sorting did not reach the submission. The second
// half prints before processing and must end with the same blocks.
TEST_F(PrintService, LeavesTheSubmissionToBeProcessedAndWrittenAsBefore) {
    // The first partner becomes the last to be printed.
    const std::string xml =
        util::utf8str::replaceAll(readFile(TESK_EXAMPLES_DIR "/partnership.xml"), "<Beteiligter>1<", "<Beteiligter>9<");
    Submission processedFirst(xml);
    read(processedFirst);
    process(processedFirst);
    const std::string written = write(processedFirst);
    EXPECT_THAT(written, ContainsRegex("<Beteiligter>9<.*<Beteiligter>2<"));
    EXPECT_THAT(print(processedFirst), ContainsRegex("SE \\(Beteiligter Nummer 2\\).*SE \\(Beteiligter Nummer 9\\)"));
    EXPECT_EQ(write(processedFirst), written);

    Submission printedFirst(xml);
    read(printedFirst);
    print(printedFirst);
    process(printedFirst);
    EXPECT_EQ(write(printedFirst), written);
}

TEST_F(PrintService, MakesTheTaxOfficesCopyOfACaseWithoutAuthentication) {
    // The same example as above; the lack of authentication is told by the option alone and not by
    // the XML.
    Submission submission(readFile(TESK_EXAMPLES_DIR "/partnership.xml"), {.authenticated = false});
    read(submission);
    process(submission);
    const std::string text = print(submission);
    EXPECT_THAT(text, AllOf(HasSubstr("Ausfertigung für das Finanzamt"), HasSubstr("Ort, Datum, Unterschrift"),
                            ContainsRegex("Dr. Erika Muster +SB 50 +\\(1\\)\n"),
                            ContainsRegex("Eingangsstempel +Telenummer [A-Z0-9]+\n"),
                            Not(HasSubstr("nicht beim Finanzamt einreichen")), Not(HasSubstr("authentifiziert"))));
}

}  // namespace
}  // namespace tesk::e2e
