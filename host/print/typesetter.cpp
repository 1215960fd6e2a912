/*
 * Turns layouts into a finished document in two passes. draw resolves rows against the given
 * variables and hands rows, gaps and page breaks to flow_, which works on the same pdf_. finish
 * then flushes the flow and goes over the pages again to draw heads and feet, whose texts may name
 * the page count. It must therefore come after the last draw.
 */
#include "host/print/typesetter.h"

#include <algorithm>

#include "util/conversion.h"
#include "util/text.h"

namespace tesk::host {

namespace {

/// The least room above a row, which an attendant asks for at the first field of a block.
constexpr std::string_view kRoomAboveVariable = "haru.platzDavor";
constexpr std::string_view kEllipsis = "...";

}  // namespace

void Typesetter::draw(const Layout* layout, const Variables& variables) {
    for (; layout != nullptr; layout = layout->next) {
        const Alternative* const alternative = layout->choose(state_);
        if (alternative == nullptr) {
            // Only this layout is skipped; the ones chained behind it still get their turn.
            continue;
        }
        for (const auto& element : alternative->flow) {
            if (const auto* const row = std::get_if<Row>(&element)) {
                drawRow(*row, variables);
            } else if (std::get<Gap>(element).breaksPage) {
                flow_.breakPage();
            } else {
                flow_.addGap(std::get<Gap>(element).height);
            }
        }
    }
}

void Typesetter::drawRow(const Row& row, const Variables& variables) {
    std::vector<Cell> cells;
    cells.reserve(row.columns.size());
    for (const Text& column : row.columns) {
        cells.push_back({column.style, column.content.resolve(variables)});
    }
    // The last column decides: if its text is empty the whole row is dropped, even when other
    // columns have text. A row without columns is still added.
    if (cells.empty() || !cells.back().text.empty()) {
        RowStyle style = row.style;
        const float roomAbove = util::parseInteger<std::uint8_t>(variables.show(kRoomAboveVariable)).value_or(0);
        // The variable can only widen the padding: with 6 in the style, "10" gives 10 and "4"
        // leaves 6. A text that does not parse counts as 0.
        style.paddingAbove = std::max(style.paddingAbove, roomAbove);
        flow_.addRow(style, cells);
    }
}

std::string Typesetter::finish() {
    flow_.flush();
    for (std::size_t page = 0; page < pdf_.countPages(); ++page) {
        const std::size_t number = page + 1;
        const RenderState::LocalScope scope(state_);
        state_.locals().setStringVariable("seite", std::to_string(number));
        state_.locals().setStringVariable("seiten", std::to_string(pdf_.countPages()));
        state_.locals().setStringVariable("kolumnentitel", flow_.runningTitleOf(page));
        for (const PageOutput& output : page_.outputs) {
            // Both ends count and numbers start at 1, so an output from 2 to 3 is drawn at the
            // indices 1 and 2.
            if (output.firstPage <= number && number <= output.lastPage) {
                drawOnPage(output.layout, page);
            }
        }
    }
    pdf_.setTitle(toPrintable(page_.layouts.documentTitle.resolve(state_.globals())));
    return pdf_.finish();
}

void Typesetter::drawOnPage(const Layout* layout, std::size_t page) {
    for (; layout != nullptr; layout = layout->next) {
        if (const Alternative* const alternative = layout->choose(state_)) {
            for (const Shape& shape : alternative->shapes) {
                pdf_.fill(page, shape.box, shape.colour);
            }
            for (const Label& label : alternative->labels) {
                drawLabel(label, page);
            }
        }
    }
}

void Typesetter::drawLabel(const Label& label, std::size_t page) {
    const TextStyle& style = label.text.style;
    std::string line = toPrintable(util::utf8str::left(label.text.content.resolve(state_.locals()), kMaxLineLength));
    std::ranges::replace(line, '\n', ' ');
    if (const std::size_t fitting = pdf_.countFitting(line, style); fitting < line.size()) {
        // Up to three bytes make way for the dots: 20 fitting leave 17 and "...". With 2 fitting,
        // the minimum keeps the unsigned subtraction from wrapping, and only the dots remain.
        line.resize(fitting - std::min(fitting, kEllipsis.size()));
        line += kEllipsis;
    }
    pdf_.drawText(page, line, style, label.baseline);
}

}  // namespace tesk::host
