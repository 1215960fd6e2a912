/*
 * Wraps cells into lines, gathers them into rows and draws these down the page, starting a new
 * page when the room runs out. A row first waits in `waiting_`, since the next one may join it or
 * have to stay with it; `flush` then measures the whole group, moves it to a new page if need be
 * and draws it. `y_` is the next free height, and a page counts as empty until it has moved.
 * Callers must end with `flush`, or the last rows are not drawn.
 */
#include "host/print/page_flow.h"

#include <algorithm>
#include <utility>

#include "util/text.h"

namespace tesk::host {

namespace {

/// The height of a line and the depth of its baseline, in font sizes.
constexpr float kLeading = 1.22F;
constexpr float kAscent = 0.95F;
constexpr float kRuleThickness = 0.4F;
/// A row is split between pages only if it has more lines than this.
constexpr std::size_t kUnbrokenLines = 6;

}  // namespace

void PageFlow::Row::add(Column column) {
    lines = std::max(lines, column.lines.size());
    fontSize = std::max(fontSize, column.style.size);
    columns.push_back(std::move(column));
}

// Columns may touch but not overlap: beside a column at x 0 with width 100, a cell at x 100 has
// room, one at 99 has not.
bool PageFlow::Row::hasRoomFor(const Cell& cell) const {
    return std::ranges::all_of(columns, [&cell](const Column& column) {
        return column.style.x + column.style.width <= cell.style.x || cell.style.x + cell.style.width <= column.style.x;
    });
}

float PageFlow::Row::heightOf(std::size_t lineCount) const {
    return style.paddingAbove + static_cast<float>(lineCount) * fontSize * kLeading + style.paddingBelow;
}

PageFlow::PageFlow(PdfWriter& pdf, const Box& body) : pdf_(pdf), body_(body) {
    beginPage();
}

void PageFlow::addRow(const RowStyle& style, const std::vector<Cell>& cells) {
    const auto hasRoom = [this](const Cell& cell) { return waiting_.back().hasRoomFor(cell); };
    // The cells are tested against the row's present columns, not against one another. If they
    // join, the gap stays in `gap_` for the next row that stands on its own.
    if (!style.joinsPrevious || waiting_.empty() || !std::ranges::all_of(cells, hasRoom)) {
        if (!waiting_.empty() && !waiting_.back().style.keepsWithNext && !style.keepsWithPrevious) {
            flush();
        }
        waiting_.push_back({.style = style, .gapAbove = std::exchange(gap_, 0.0F)});
    }
    for (const Cell& cell : cells) {
        waiting_.back().add({cell.style, wrap(cell)});
        if (style.isRunningTitle) {
            waiting_.back().runningTitle = util::utf8str::left(cell.text, kMaxLineLength);
        }
    }
}

void PageFlow::addGap(float height) {
    gap_ = std::max(gap_, height);
}

void PageFlow::breakPage() {
    flush();
    if (!isPageEmpty()) {
        beginPage();
    }
}

void PageFlow::flush() {
    float needed = 0;
    for (const Row& row : waiting_) {
        // A longer row counts with its first lines only, so that it need not fit as a whole after
        // a heading; `draw` splits the rest.
        needed += row.gapAbove + row.heightOf(std::min(row.lines, kUnbrokenLines));
    }
    if (needed > room() && !isPageEmpty()) {
        beginPage();
    }
    for (const Row& row : waiting_) {
        draw(row);
    }
    waiting_.clear();
}

/// Breaks at line breaks, else at the last blank that fits, else inside the word.
std::vector<std::string> PageFlow::wrap(const Cell& cell) const {
    std::vector<std::string> lines;
    const std::string printable = toPrintable(cell.text);
    for (std::string_view rest = printable; !rest.empty();) {
        // At least one character is taken even if none fits, or the loop would not end.
        const std::size_t fitting =
            std::max<std::size_t>(pdf_.countFitting(rest.substr(0, kMaxLineLength), cell.style), 1);
        // One character more than fits, because a separator needs no room: of "ab cd" with room
        // for two, the candidate is "ab ", the line "ab" and the rest "cd".
        const std::string_view candidate = rest.substr(0, fitting + 1);
        std::size_t end = candidate.find('\n');
        if (end == std::string_view::npos && fitting < rest.size()) {
            end = candidate.rfind(' ');
        }
        const bool hasSeparator = end != std::string_view::npos;
        lines.emplace_back(rest.substr(0, hasSeparator ? end : fitting));
        rest.remove_prefix(hasSeparator ? end + 1 : fitting);
    }
    return lines;
}

void PageFlow::beginPage() {
    pdf_.addPage();
    runningTitles_.push_back(runningTitle_);
    y_ = body_.y;
}

void PageFlow::draw(const Row& row) {
    if (!isPageEmpty()) {
        y_ += row.gapAbove;
    }
    if (row.style.isRunningTitle) {
        runningTitle_ = row.runningTitle;
        if (isPageEmpty()) {
            runningTitles_.back().clear();
        }
    }
    std::size_t first = 0;
    do {
        // On an empty page a line is drawn even if it is too tall, as a new page would have no
        // more room. A row without lines passes the loop once, for its padding, background and
        // rules.
        if (row.heightOf(std::min<std::size_t>(row.lines, 1)) > room() && !isPageEmpty()) {
            beginPage();
        }
        std::size_t count = std::min<std::size_t>(row.lines, 1);
        // At font size 10 without padding, 40 of room takes three lines (36.6) but not four
        // (48.8).
        while (first + count < row.lines && row.heightOf(count + 1) <= room()) {
            ++count;
        }
        drawLines(row, first, count);
        first += count;
    } while (first < row.lines);
}

void PageFlow::drawLines(const Row& row, std::size_t first, std::size_t count) {
    const std::size_t page = pdf_.countPages() - 1;
    const float height = row.heightOf(count);
    const auto paint = [&](std::optional<Colour> colour, float top, float thickness) {
        if (colour) {
            pdf_.fill(page, {body_.x, top, body_.width, thickness}, *colour);
        }
    };
    // The background comes first, or it would cover the rules and the text.
    paint(row.style.background, y_, height);
    paint(row.style.ruleAbove, y_, kRuleThickness);
    paint(row.style.ruleBelow, y_ + height - kRuleThickness, kRuleThickness);
    for (const Column& column : row.columns) {
        // The row's largest font size sets the step for each column, so that lines side by side
        // share a baseline.
        float baseline = y_ + row.style.paddingAbove + row.fontSize * kAscent;
        for (std::size_t line = first; line < std::min(first + count, column.lines.size()); ++line) {
            pdf_.drawText(page, column.lines[line], column.style, baseline);
            baseline += row.fontSize * kLeading;
        }
    }
    y_ += height;
}

}  // namespace tesk::host
