/*
 * Builds a PDF through libharu and hands it out as bytes. `PdfWriter` measures with `Typeface`,
 * which reads the widths once, and draws through `Page`, which writes a colour or font only when
 * it changes. Callers give heights from the top of the page, and `Page` turns them round, since
 * PDF counts from the bottom. libharu merely records an error, so work goes on until the next
 * `check` throws, in `addPage` or `finish` at the latest. Texts must have passed through
 * `toPrintable`, as each byte is taken for one character.
 */
#include "host/print/pdf_writer.h"

#include <array>
#include <cmath>
#include <new>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

#include <hpdf.h>

#include "util/conversion.h"
#include "util/tesk_exception.h"
#include "util/utf8.h"

namespace tesk::host {

namespace {

constexpr const char* kEncoding = "WinAnsiEncoding";
/// In the order of `Font`.
constexpr std::array kFontNames = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique"};
/// libharu refuses an array of more than 32,767 entries, so the pages hang in a tree of two levels.
constexpr HPDF_UINT kPagesPerBranch = 256;

/// What Windows-1252 has from 0x80 to 0x9F; "?" where it has nothing.
constexpr std::u32string_view kWindowsCharacters = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

char toWindows1252(char32_t character) {
    if (character == '\n' || (character >= ' ' && character < 0x7F) || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    // The place in the table gives the byte: "‚" stands at 2 and becomes 0x82. The fillers never
    // match, since "?" itself has been returned above.
    if (const std::size_t position = kWindowsCharacters.find(character); position != std::u32string_view::npos) {
        return static_cast<char>(0x80 + position);
    }
    return character == '\t' ? ' ' : '?';
}

class Typeface {
public:
    Typeface(HPDF_Doc document, const char* name) : handle_(HPDF_GetFont(document, name, kEncoding)) {
        // libharu gives widths in thousandths of the font size. Codes below the blank keep the
        // width 0, so a line break takes no room in `countFitting`.
        for (std::size_t code = ' '; code < widths_.size(); ++code) {
            const auto byte = static_cast<HPDF_BYTE>(code);
            widths_[code] = static_cast<float>(HPDF_Font_TextWidth(handle_, &byte, 1).width) / 1000;
        }
    }

    HPDF_Font handle() const { return handle_; }
    /// At a font size of 1.
    float widthOf(char character) const { return widths_[static_cast<unsigned char>(character)]; }

    float widthOf(std::string_view text) const {
        return std::accumulate(text.begin(), text.end(), 0.0F,
                               [this](float sum, char character) { return sum + widthOf(character); });
    }

private:
    HPDF_Font handle_;
    std::array<float, 256> widths_{};
};

/// To a quarter of a point, which the eye cannot tell, a float holds exactly, and the file spells in few digits.
float snapped(float position) {
    // 100.3 times 4 is 401.2, which rounds to 401 and gives 100.25.
    return std::round(position * 4) / 4;
}

/// Remembers what is set, since libharu writes every setting to the page, changed or not. The time and the memory
/// that a long document takes follow the bytes of its pages.
class Page {
public:
    explicit Page(HPDF_Page handle) : handle_(handle) {
        HPDF_Page_SetWidth(handle_, kPageWidth);
        HPDF_Page_SetHeight(handle_, kPageHeight);
    }

    void drawText(const std::string& line, HPDF_Font font, const TextStyle& style, float x, float baseline) {
        if (!std::exchange(isInText_, true)) {
            HPDF_Page_BeginText(handle_);
        }
        setColour(style.colour);
        // `font_` starts as null, so the first text of a page sets its font. The setting outlasts
        // the text object and need not be repeated after a `fill`.
        if (font != font_ || style.size != fontSize_) {
            font_ = font;
            fontSize_ = style.size;
            HPDF_Page_SetFontAndSize(handle_, font_, fontSize_);
        }
        HPDF_Page_TextOut(handle_, snapped(x), snapped(kPageHeight - baseline), line.c_str());
    }

    void fill(const Box& box, Colour colour) {
        endText();
        setColour(colour);
        // PDF places a rectangle by its lower left corner: on a page 842 high, a box at 100 with
        // height 20 goes to 722.
        HPDF_Page_Rectangle(handle_, box.x, snapped(kPageHeight - box.y - box.height), box.width, box.height);
        HPDF_Page_Fill(handle_);
    }

    /// Texts that follow one another share a text object, in which nothing else may stand.
    void endText() {
        if (std::exchange(isInText_, false)) {
            HPDF_Page_EndText(handle_);
        }
    }

private:
    void setColour(Colour colour) {
        // A new PDF page fills in black, with which `colour_` starts too, so black is not written
        // until another colour has been used.
        if (std::exchange(colour_, colour) == colour) {
            return;
        }
        const auto share = [colour](unsigned shift) {
            return static_cast<float>((static_cast<std::uint32_t>(colour) >> shift) & 0xFFU) / 255;
        };
        // Equal shares make a grey, which takes one number in place of three: 0x808080 is written
        // as 128 / 255, about 0.5.
        if (share(16) == share(8) && share(8) == share(0)) {
            HPDF_Page_SetGrayFill(handle_, share(0));
        } else {
            HPDF_Page_SetRGBFill(handle_, share(16), share(8), share(0));
        }
    }

    HPDF_Page handle_;
    Colour colour_ = Colour::Black;
    HPDF_Font font_ = nullptr;
    float fontSize_ = 0;
    bool isInText_ = false;
};

}  // namespace

std::string toPrintable(std::string_view utf8) {
    std::string printable;
    printable.reserve(utf8.size());
    while (!utf8.empty()) {
        // A byte that cannot be decoded becomes "?" and is skipped alone, so that the loop moves
        // on.
        const auto [character, size] = util::utf8::decode(utf8).value_or(util::utf8::Decoded{'?', 1});
        // Of "\r\n" only the "\n" is kept, on the next pass; a lone "\r" becomes "\n".
        if (!utf8.starts_with("\r\n")) {
            printable += toWindows1252(character == '\r' ? U'\n' : character);
        }
        utf8.remove_prefix(size);
    }
    return printable;
}

struct PdfWriter::Document {
    /// libharu keeps its last error, so that it need not be asked after every call.
    void check() const {
        const HPDF_STATUS status = HPDF_GetError(handle.get());
        if (status == HPDF_FAILD_TO_ALLOC_MEM) {
            throw std::bad_alloc();
        }
        if (status != HPDF_OK) {
            throw exception::TeskException(
                TESK_PRINT_ABBRUCH_GENERIERUNG,
                "libharu failed with error 0x" + util::toHexString(static_cast<std::uint16_t>(status), true));
        }
    }

    const Typeface& typeface(Font font) const { return typefaces[static_cast<std::size_t>(font)]; }

    // The document owns the fonts and pages to which the handles in the vectors below belong.
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> handle{HPDF_New(nullptr, nullptr),
                                                                                  HPDF_Free};
    std::vector<Typeface> typefaces;
    std::vector<Page> pages;
};

PdfWriter::PdfWriter() : document_(std::make_unique<Document>()) {
    HPDF_Doc handle = document_->handle.get();
    if (handle == nullptr) {
        throw std::bad_alloc();
    }
    HPDF_SetCompressionMode(handle, HPDF_COMP_TEXT);
    // Must come before the first page, as libharu refuses it once the document has one.
    HPDF_SetPagesConfiguration(handle, kPagesPerBranch);
    HPDF_SetCurrentEncoder(handle, kEncoding);
    for (const char* name : kFontNames) {
        document_->typefaces.emplace_back(handle, name);
    }
    document_->check();
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::setTitle(const std::string& title) {
    HPDF_SetInfoAttr(document_->handle.get(), HPDF_INFO_TITLE, title.substr(0, HPDF_LIMIT_MAX_STRING_LEN).c_str());
}

void PdfWriter::addPage() {
    // An error from drawing on the earlier pages ends the work here and not only in `finish`.
    document_->check();
    document_->pages.emplace_back(HPDF_AddPage(document_->handle.get()));
}

std::size_t PdfWriter::countPages() const {
    return document_->pages.size();
}

std::size_t PdfWriter::countFitting(std::string_view text, const TextStyle& style) const {
    const Typeface& typeface = document_->typeface(style.font);
    // The widths are for size 1, so the room is scaled to match: 100 at size 10 leaves 10, enough
    // for twenty characters of 0.5. The size must not be 0.
    float room = style.width / style.size;
    std::size_t count = 0;
    for (const char character : text) {
        room -= typeface.widthOf(character);
        if (room < 0) {
            break;
        }
        ++count;
    }
    return count;
}

void PdfWriter::drawText(std::size_t page, const std::string& line, const TextStyle& style, float baseline) {
    if (line.empty()) {
        return;
    }
    const Typeface& typeface = document_->typeface(style.font);
    float x = style.x;
    if (style.alignment != Alignment::Left) {
        // With a width of 100 and a text of 40 the room is 60: right-aligned text moves by 60,
        // centred text by 30.
        const float room = style.width - typeface.widthOf(line) * style.size;
        x += style.alignment == Alignment::Right ? room : room / 2;
    }
    document_->pages[page].drawText(line, typeface.handle(), style, x, baseline);
}

void PdfWriter::fill(std::size_t page, const Box& box, Colour colour) {
    document_->pages[page].fill(box, colour);
}

std::string PdfWriter::finish() {
    HPDF_Doc handle = document_->handle.get();
    // A text object that is still open must be closed before the page is saved.
    for (Page& page : document_->pages) {
        page.endText();
    }
    document_->check();
    HPDF_SaveToStream(handle);
    document_->check();
    HPDF_UINT32 size = HPDF_GetStreamSize(handle);
    std::string content(size, '\0');
    // `size` goes in as the length of the buffer and comes back as the number of bytes read.
    HPDF_ReadFromStream(handle, reinterpret_cast<HPDF_BYTE*>(content.data()), &size);
    document_->check();
    return content;
}

}  // namespace tesk::host
