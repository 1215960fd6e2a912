#include "comp/teskquo2/print/pdf_file_name.h"

#include "util/file_path.h"
#include "util/text.h"
#include "util/utf8.h"

namespace tesk::quo2 {

namespace {

constexpr std::string_view kTicketPlaceholder = "%t";
constexpr std::u32string_view kReservedCharacters = UR"(<>?":|\/*)";

bool isUnfitForFileName(char32_t character) {
    const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return isControl || kReservedCharacters.find(character) != std::u32string_view::npos;
}

}  // namespace

std::string toBareFileName(std::string_view text) {
    if (text == "." || text == "..") {
        return "_";
    }
    std::string name;
    while (!text.empty()) {
        const auto decoded = util::utf8::decode(text);
        const std::size_t size = decoded ? decoded->size : 1;
        name += decoded && !isUnfitForFileName(decoded->codePoint) ? text.substr(0, size) : "_";
        text.remove_prefix(size);
    }
    return name;
}

std::string makePdfFileName(std::string_view pdfName, std::string_view ticket, bool ticketAsName, bool severalBlocks) {
    if (ticketAsName) {
        return ticket.empty() ? "Uebertragungsprotokoll" : toBareFileName(ticket);
    }
    if (!severalBlocks) {
        return std::string(pdfName);
    }
    if (util::utf8str::contains(pdfName, kTicketPlaceholder)) {
        return util::utf8str::replaceAll(pdfName, kTicketPlaceholder, toBareFileName(ticket));
    }
    const std::size_t stemEnd = pdfName.size() - util::FilePath(pdfName).extension().size();
    return std::string(pdfName).insert(stemEnd, "_" + toBareFileName(ticket));
}

}  // namespace tesk::quo2
