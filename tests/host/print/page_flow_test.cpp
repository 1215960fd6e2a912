/*
 * Checks how rows are spread over pages by counting the pages of the PDF. The fixture's add()
 * sends rows through a PageFlow into a PdfWriter. The flow may still hold rows back, so
 * countPages() flushes it before counting.
 */
#include "host/print/page_flow.h"

#include <gmock/gmock.h>

namespace tesk::host {
namespace {

/// Rows of one line are 12.2 points high, so a page takes ten.
class Flow : public testing::Test {
protected:
    void add(std::string text, const RowStyle& style = {}, float x = 0) {
        flow_.addRow(style, {{{.x = x, .width = 100, .size = 10}, std::move(text)}});
    }

    void addLines(int count) {
        for (int i = 0; i < count; ++i) {
            add("line");
        }
    }

    std::size_t countPages() {
        flow_.flush();
        return pdf_.countPages();
    }

    // The flow writes into this object, so it is declared first and outlives the flow.
    PdfWriter pdf_;
    PageFlow flow_{pdf_, {50, 50, 400, 125}};
};

TEST_F(Flow, TakesAHeadingAlongToThePageOfItsFirstLine) {
    addLines(9);
    // The heading would fit as the tenth row of page one. It moves on with its 9 lines and fills
    // page two, so a single further line opens page three.
    add("heading", {.keepsWithNext = true});
    addLines(9);
    EXPECT_EQ(countPages(), 2U);
    addLines(1);
    EXPECT_EQ(countPages(), 3U);
}

TEST_F(Flow, TakesALineAlongToThePageOfItsFirstItem) {
    addLines(10);
    // The tenth line moves to page two with the item. Page one then holds 9 rows and page two 10,
    // which leaves one for page three; without the rule two pages would do.
    add("item", {.keepsWithPrevious = true});
    addLines(9);
    EXPECT_EQ(countPages(), 3U);
}

TEST_F(Flow, JoinsARowOnlyWhereItsColumnIsFree) {
    addLines(10);
    // Each row is 100 wide. Those at 0, 100 and 200 share a line, but one at 250 would overlap the
    // range from 200 to 300 and needs a new line. The page is full, so that line opens page two,
    // which shows only after the flush.
    add("beside", {.joinsPrevious = true}, 100);
    EXPECT_EQ(pdf_.countPages(), 1U);
    add("beside", {.joinsPrevious = true}, 200);
    add("in the way", {.joinsPrevious = true}, 250);
    EXPECT_EQ(pdf_.countPages(), 1U);
    EXPECT_EQ(countPages(), 2U);
}

TEST_F(Flow, CarriesALongRowAndTheRunningTitleOverPagesAndLeavesNoPageEmpty) {
    flow_.breakPage();
    add("title", {.isRunningTitle = true});
    // 28 line breaks give 29 lines, and with the title 30 rows, exactly three pages. The break at
    // the start adds no page.
    add(std::string(28, '\n') + "last");
    ASSERT_EQ(countPages(), 3U);
    EXPECT_EQ(flow_.runningTitleOf(2), "title");
    // The second break finds nothing to end and adds no page. Pages are numbered from 0 here, and
    // the page that "next" opens gets no running title.
    flow_.breakPage();
    flow_.breakPage();
    add("next", {.isRunningTitle = true});
    ASSERT_EQ(countPages(), 4U);
    EXPECT_EQ(flow_.runningTitleOf(3), "");
}

TEST(PdfWriter, HoldsMorePagesThanOneOfItsArrays) {
    PdfWriter pdf;
    for (int i = 0; i < 33'000; ++i) {
        pdf.addPage();
    }
    // The count at the root covers all pages below it, however they are divided among the nodes.
    EXPECT_TRUE(pdf.finish().find("/Count 33000") != std::string::npos);
}

}  // namespace
}  // namespace tesk::host
