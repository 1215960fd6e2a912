// A PDF document in the making, in Helvetica on A4 pages. The one place where the engine meets libharu.
// It owns its pages, any of which may be drawn on until the end; one thread uses it. Failures are `TeskException`s.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/print/styles.h"

namespace tesk::host {

/// The text in Windows-1252, the encoding of the built-in fonts. A line break becomes "\n", a tab a blank, and whatever
/// else the fonts lack "?".
std::string toPrintable(std::string_view utf8);

/// Its texts are those that `toPrintable` gives. Pages are counted from 0.
class PdfWriter {
public:
    PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;
    ~PdfWriter();

    void setTitle(const std::string& title);
    void addPage();
    std::size_t countPages() const;

    /// How many leading characters of the text have room in the style's width.
    std::size_t countFitting(std::string_view text, const TextStyle& style) const;
    void drawText(std::size_t page, const std::string& line, const TextStyle& style, float baseline);
    void fill(std::size_t page, const Box& box, Colour colour);

    /// The bytes of the file.
    std::string finish();

private:
    struct Document;

    std::unique_ptr<Document> document_;
};

}  // namespace tesk::host
