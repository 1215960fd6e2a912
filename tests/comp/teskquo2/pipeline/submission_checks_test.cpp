/*
 * Tests the checks that look at a submission as a whole: the number of its blocks, their tickets
 * and the PDF file it is to be printed to. submit() sets the blocks by their tickets, and run()
 * applies a step to them. The print tests work on a real file and a real lock in the temporary
 * directory.
 */
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "comp/teskquo2/pipeline/check_max_num_sammeldaten.h"
#include "comp/teskquo2/pipeline/check_nutzdaten_tickets.h"
#include "comp/teskquo2/pipeline/check_print_write_access.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2::test {
namespace {

using SubmissionChecksTest = StepTest;

TEST_F(SubmissionChecksTest, NumberOfBlocks) {
    const DataProcessingInfo two(ProcessingProperties{{"allowMultipleData", "2"}});
    // Without the property "allowMultipleData" the limit is one block.
    CheckMaxNumSammeldaten single{DataProcessingInfo(ProcessingProperties())};
    CheckMaxNumSammeldaten failing(two);
    CheckMaxNumSammeldaten reporting(two, BlockError{77});

    // No submission at all is an illegal state, whereas the empty one below is an internal error.
    EXPECT_EQ(run(single), TESK_GLOBAL_ILLEGAL_STATE);
    submit({});
    EXPECT_EQ(run(single), TESK_GLOBAL_INTERNER_FEHLER);
    submit({"A", "B"});
    EXPECT_EQ(run(single), TESK_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE);
    EXPECT_EQ(run(failing), TESK_OK);
    submit({"A", "B", "C", "D"});
    EXPECT_EQ(run(failing), TESK_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE);
    EXPECT_EQ(run(reporting), TESK_GLOBAL_PRUEF_FEHLER);
    // With a BlockError the excess becomes a finding instead of a failure. It is reported once, at
    // the first block beyond the limit of two, which is "C"; "D" gets no report.
    EXPECT_THAT(sink.blockErrors, ElementsAre("C:77"));
}

TEST_F(SubmissionChecksTest, Tickets) {
    // Tickets that differ only in case are distinct, and equal ones are found even when they are
    // not neighbours, like the "A" in first and third place.
    const std::vector<std::pair<Lines, TeskErrorCode>> cases = {
        {{}, TESK_GLOBAL_INTERNER_FEHLER},
        {{"a/b"}, TESK_OK},
        {{"A1", "a1"}, TESK_OK},
        {{"A", "B", "A"}, TESK_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG},
        {{"A", "a\\b"}, TESK_IO_READER_FORMALE_FEHLER},
    };
    CheckNutzdatenTickets step;
    for (const auto& [tickets, expected] : cases) {
        submit(tickets);
        EXPECT_EQ(run(step), expected) << testing::PrintToString(tickets);
    }
    EXPECT_THAT(host.lines, Contains("4 Nutzdatenticket A kommt mehrfach vor"));
    // The log grows over all rows, so the last line belongs to the last one, the ticket with the
    // backslash.
    EXPECT_THAT(host.lines.back(), testing::EndsWith("Unzulaessig: <>?\":|\\/*"));
}

class PrintWriteAccessTest : public StepTest {
public:
    PrintWriteAccessTest() {
        submit({"A"});
        parameters.printFileName = pdf;
    }
    ~PrintWriteAccessTest() override { std::filesystem::remove(pdf); }

    // The process id in the name keeps test runs that go on at the same time from using the same
    // file.
    const std::string pdf = testing::TempDir() + "write_access_" + std::to_string(::getpid()) + ".pdf";
    CheckPrintWriteAccess step;
};

TEST_F(PrintWriteAccessTest, LeavesFilesAsItFindsThem) {
    EXPECT_EQ(run(step), TESK_OK);
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // The temporary stream is closed at the end of this statement, so "old" is on disk before the
    // step runs. The size of 3 afterwards shows that the step neither cuts nor extends the file.
    std::ofstream(pdf) << "old";
    EXPECT_EQ(run(step), TESK_OK);
    EXPECT_EQ(std::filesystem::file_size(pdf), 3U);
}

TEST_F(PrintWriteAccessTest, RejectsAFileThatIsHeldOrCannotBeCreated) {
    std::ofstream(pdf) << "old";
    const int held = ::open(pdf.c_str(), O_RDONLY);
    // A shared lock conflicts only with an exclusive one, so the step must ask for the latter, and
    // without waiting, or the test would hang. A flock belongs to the open file description and
    // therefore also works against the same process.
    ASSERT_EQ(::flock(held, LOCK_SH), 0);
    EXPECT_EQ(run(step), TESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    ::close(held);

    // The directory does not exist, so the file cannot be created, which gives the same code but
    // another log line.
    parameters.printFileName = pdf + ".missing/a.pdf";
    EXPECT_EQ(run(step), TESK_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(host.lines,
                ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + pdf,
                            "4 PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + pdf + ".missing/a.pdf"));
}

TEST_F(PrintWriteAccessTest, NeedsTheFileSystemOnlyWhenFilesAreToBeWritten) {
    host.missingComponents = {ComponentId::FileSystemObject};
    EXPECT_EQ(run(step), TESK_GLOBAL_INTERNER_FEHLER);
    // With this flag set the step passes without the file system component.
    parameters.fileNameFlag = true;
    EXPECT_EQ(run(step), TESK_OK);
}

}  // namespace
}  // namespace tesk::quo2::test
