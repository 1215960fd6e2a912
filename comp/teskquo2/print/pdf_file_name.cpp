/*
 * Builds a file name from a configured name and a ticket that comes with the data. The ticket
 * passes through withUnderscores, which rewrites it character by character, while pdfName is used
 * as given and may therefore contain directories.
 */
#include "comp/teskquo2/print/pdf_file_name.h"

#include "comp/teskquo2/host_logger.h"
#include "util/file_path.h"
#include "util/text.h"
#include "util/utf8.h"

namespace tesk::quo2 {

namespace {

constexpr std::string_view kTicketPlaceholder = "%t";
constexpr std::u32string_view kReservedCharacters = UR"(<>?":|\/*)";

bool isUnfitForFileName(char32_t character) {
    // Covers 0x00 to 0x1F and 0x7F to 0x9F.
    const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return isControl || kReservedCharacters.find(character) != std::u32string_view::npos;
}

/// Puts "_" for each character that is unfit, and for each byte that spells none.
template <typename IsUnfit>
std::string withUnderscores(std::string_view text, IsUnfit isUnfit) {
    std::string result;
    while (!text.empty()) {
        // A byte that does not decode counts as size 1, so the loop always moves on and resumes at
        // the next byte. "a/b" becomes "a_b" with isUnfitForFileName.
        const auto decoded = util::utf8::decode(text);
        const std::size_t size = decoded ? decoded->size : 1;
        result += decoded && !isUnfit(decoded->codePoint) ? text.substr(0, size) : "_";
        text.remove_prefix(size);
    }
    return result;
}

}  // namespace

bool isPlainAscii(std::string_view text) {
    return util::utf8::isAscii(text);
}

std::string convertUtf8ToAnsi(std::string_view text) {
    if (isPlainAscii(text) || util::utf8::isWellFormed(text)) {
        return std::string(text);
    }
    logLine(LogLevel::Warning,
            "Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage: Mindestens ein Zeichen konnte "
            "nicht konvertiert werden und wurde durch einen Unterstrich ersetzt");
    return withUnderscores(text, [](char32_t /*character*/) { return false; });
}

std::string toBareFileName(std::string_view text) {
    // Both names consist of permitted characters and would pass unchanged, yet they denote
    // directories.
    return text == "." || text == ".." ? "_" : withUnderscores(text, isUnfitForFileName);
}

std::string makePdfFileName(std::string_view pdfName, std::string_view ticket, bool ticketAsName, bool severalBlocks) {
    // Takes precedence over severalBlocks; pdfName is then ignored.
    if (ticketAsName) {
        return ticket.empty() ? "Uebertragungsprotokoll" : toBareFileName(ticket);
    }
    if (!severalBlocks) {
        return std::string(pdfName);
    }
    // The conversion must come first: toBareFileName would replace malformed bytes as well, but
    // without the warning.
    const std::string bareTicket = toBareFileName(convertUtf8ToAnsi(ticket));
    if (util::utf8str::contains(pdfName, kTicketPlaceholder)) {
        return util::utf8str::replaceAll(pdfName, kTicketPlaceholder, bareTicket);
    }
    // For "out.pdf" with the extension ".pdf" and ticket "42", 7 - 4 = 3, which gives
    // "out_42.pdf".
    const std::size_t stemEnd = pdfName.size() - util::FilePath(pdfName).extension().size();
    return std::string(pdfName).insert(stemEnd, "_" + bareTicket);
}

}  // namespace tesk::quo2
