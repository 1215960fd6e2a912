/*
 * Checks how a PDF name is built from a configured name and a ticket. With several blocks the
 * ticket replaces each %t, or is added before the extension if there is none; with a single block
 * the name stays as it is. Characters of the ticket that could form a path become "_".
 */
#include "comp/teskquo2/print/pdf_file_name.h"

#include <array>

#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

using PdfFileName = PrintTest;

TEST_F(PdfFileName, TakesInTheTicketButNoPathFromIt) {
    struct Case {
        std::string_view pdfName;
        std::string_view ticket;
        bool ticketAsName;
        bool severalBlocks;
        std::string_view expected;
    };
    // The dot in "/out.d/erkl" belongs to the directory, so the ticket goes to the end. A ticket
    // of only dots becomes "_", but dots inside "../../x" stay.
    constexpr auto kCases = std::to_array<Case>({
        {"/out/a:b\\%t.pdf", "../T", false, false, "/out/a:b\\%t.pdf"},
        {"/out/erkl.pdf", "Tä", false, true, "/out/erkl_Tä.pdf"},
        {"/out.d/erkl", "T", false, true, "/out.d/erkl_T"},
        {"/out/%t/%t.pdf", "T", false, true, "/out/T/T.pdf"},
        {"/out/%t/erkl.pdf", "..", false, true, "/out/_/erkl.pdf"},
        {"/out/erkl.pdf", "../../x", false, true, "/out/erkl_.._.._x.pdf"},
        {"/out/erkl.pdf", "", true, true, "Uebertragungsprotokoll"},
        {"", ".", true, false, "_"},
        {"", "a<>?\":|\\/*\n\x7F\u0085z", true, false, "a____________z"},
    });
    for (const Case& row : kCases) {
        EXPECT_EQ(makePdfFileName(row.pdfName, row.ticket, row.ticketAsName, row.severalBlocks), row.expected);
    }
    EXPECT_THAT(host.lines, testing::IsEmpty());
}

TEST_F(PdfFileName, WarnsOnceOfATicketThatTheCodePageCannotHold) {
    // Each undecodable byte becomes one "_": \xFF gives one, the cut-off \xE2\x82 two. Two uses of
    // %t still log a single warning.
    EXPECT_EQ(makePdfFileName("%t/%t.pdf", "ä\xFF€\xE2\x82", false, true), "ä_€__/ä_€__.pdf");
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-")));
}

}  // namespace
}  // namespace tesk::quo2::test
