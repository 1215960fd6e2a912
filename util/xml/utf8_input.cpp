#include "util/xml/utf8_input.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "util/conversion.h"
#include "util/letter_case.h"
#include "util/text.h"
#include "util/utf8.h"
#include "util/xml/xml_encoding_handler.h"

namespace tesk::util::xml {
namespace {

constexpr std::string_view kUtf8 = "UTF-8";

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

std::string_view withoutByteOrderMark(std::string_view document) {
    if (document.starts_with(utf8::kByteOrderMark)) {
        document.remove_prefix(utf8::kByteOrderMark.size());
    }
    return document;
}

// Markup begins with '<' or white space, so a zero byte among the first two is half of a wider character.
bool isWiderThanUtf8(std::string_view document) {
    return document.starts_with("\xFE\xFF") || document.starts_with("\xFF\xFE")
           || (document.size() > 1 && (document[0] == '\0' || document[1] == '\0'));
}

// Counted as the parser counts in its own messages: a line ends at a line feed, a carriage return or both, and a
// column is a UTF-16 unit, so that a character beyond the Basic Multilingual Plane takes two.
TextPosition positionOf(std::string_view document, std::size_t offset) {
    const std::size_t start = document.starts_with(utf8::kByteOrderMark) ? utf8::kByteOrderMark.size() : 0;
    TextPosition position;
    for (std::size_t index = start; index < offset; ++index) {
        const char byte = document[index];
        if (byte == '\n' || byte == '\r') {
            if (byte == '\r' && index + 1 < offset && document[index + 1] == '\n') {
                ++index;
            }
            ++position.line;
            position.column = 1;
        } else if (!utf8::isContinuation(byte)) {
            position.column += utf8::sequenceSize(byte) == 4 ? 2 : 1;
        }
    }
    return position;
}

/// The value of the encoding pseudo-attribute of the XML declaration, if there is one.
std::optional<std::string_view> declaredEncoding(std::string_view document) {
    document = withoutByteOrderMark(document);
    if (!document.starts_with("<?xml")) {
        return std::nullopt;
    }
    document = document.substr(0, document.find("?>"));
    constexpr std::string_view kName = "encoding";
    const std::size_t name = document.find(kName);
    if (name == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = utf8str::trimLeft(document.substr(name + kName.size()));
    if (!rest.starts_with('=')) {
        return std::nullopt;
    }
    rest = utf8str::trimLeft(rest.substr(1));
    const std::size_t close =
        rest.empty() || (rest[0] != '"' && rest[0] != '\'') ? std::string_view::npos : rest.find(rest[0], 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return rest.substr(1, close - 1);
}

}  // namespace

bool isUtf8(std::string_view encoding) {
    return utf8str::toLower(utf8str::trim(encoding)) == "utf-8";
}

std::size_t findMalformedUtf8(std::string_view text) noexcept {
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    std::size_t position = 0;
    while (position < text.size()) {
        // Markup and most values are ASCII: eight bytes are tested at once.
        std::uint64_t word = 0;
        while (position + sizeof(word) <= text.size()
               && (std::memcpy(&word, text.data() + position, sizeof(word)), (word & kHighBits) == 0)) {
            position += sizeof(word);
        }
        while (position < text.size() && utf8::isAscii(text[position])) {
            ++position;
        }
        if (position == text.size()) {
            break;
        }
        const auto decoded = utf8::decode(text, position);
        if (!decoded) {
            return position;
        }
        position += decoded->size;
    }
    return std::string_view::npos;
}

std::optional<XmlResultSet> refuseUnlessUtf8(std::string_view document) {
    if (isWiderThanUtf8(document)) {
        return XmlResultSet(XmlReadError::WrongEncoding,
                            "Falsches Encoding der XML-Daten: Die Daten sind nicht in UTF-8 kodiert. Gelesen wird nur "
                            "UTF-8",
                            false);
    }
    const std::size_t malformed = findMalformedUtf8(document);
    if (malformed == std::string_view::npos) {
        return std::nullopt;
    }
    // The parser would have refused the declaration, had it reached it.
    const auto declared = declaredEncoding(document);
    if (declared && !isUtf8(*declared)) {
        return XmlResultSet(XmlReadError::WrongEncoding, wrongEncodingMessage(*declared, kUtf8), true);
    }
    const TextPosition position = positionOf(document, malformed);
    return XmlResultSet(XmlReadError::NotWellFormed,
                        "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(position.line) + " Spalte "
                            + std::to_string(position.column) + ". Nachricht: \"Das Byte 0x"
                            + toHexString(static_cast<unsigned char>(document[malformed]), true)
                            + " beginnt kein gueltiges UTF-8-Zeichen. Gelesen wird nur UTF-8\"",
                        declared.has_value());
}

}  // namespace tesk::util::xml
