// Sets rows of wrapped text one below the other and breaks them into pages, never right after a heading.
// The writer must outlive it; one thread uses it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/print/pdf_writer.h"

namespace tesk::host {

struct Cell {
    TextStyle style;
    /// In UTF-8.
    std::string text;
};

class PageFlow {
public:
    /// Begins the first page. `body` is the area of each page that takes rows.
    PageFlow(PdfWriter& pdf, const Box& body);

    void addRow(const RowStyle& style, const std::vector<Cell>& cells);
    /// Of several gaps in a row the widest counts, and none at the head of a page.
    void addGap(float height);
    /// Does nothing on a page that is still empty.
    void breakPage();
    /// Draws the rows that are still waiting to see what follows them.
    void flush();

    /// The running title that held when the page began; empty for a page that begins with a new one.
    const std::string& runningTitleOf(std::size_t page) const { return runningTitles_[page]; }

private:
    struct Column {
        TextStyle style;
        std::vector<std::string> lines;
    };

    struct Row {
        void add(Column column);
        bool hasRoomFor(const Cell& cell) const;
        float heightOf(std::size_t lineCount) const;

        RowStyle style;
        float gapAbove = 0;
        std::string runningTitle;
        std::vector<Column> columns;
        std::size_t lines = 0;
        float fontSize = 0;
    };

    std::vector<std::string> wrap(const Cell& cell) const;
    void beginPage();
    bool isPageEmpty() const { return y_ <= body_.y; }
    float room() const { return body_.y + body_.height - y_; }
    void draw(const Row& row);
    void drawLines(const Row& row, std::size_t first, std::size_t count);

    PdfWriter& pdf_;
    Box body_;
    float y_ = 0;
    float gap_ = 0;
    /// The last row, which the next one may join, and before it those that keep with it.
    std::vector<Row> waiting_;
    std::string runningTitle_;
    std::vector<std::string> runningTitles_;
};

}  // namespace tesk::host
