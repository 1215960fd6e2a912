/*
 * Builds the error for a text that is not a decimal number, with the first offending character,
 * its code point and its position. requireNumberSyntax finds the character, while quote and
 * hexCode keep the message readable even for control characters.
 */
#include "rulesruntime/values/number_syntax.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "rulesruntime/values/decimal.h"
#include "util/utf8.h"

namespace vestrarules_54_0 {
namespace {

namespace utf8 = tesk::util::utf8;

std::string hexCode(char32_t codePoint) {
    // Eight hexadecimal digits and the closing zero fit, so no 32-bit value is cut off.
    std::array<char, 9> digits{};
    std::snprintf(digits.data(), digits.size(), "%04X", static_cast<unsigned>(codePoint));
    return digits.data();
}

/// The text in quotes, escaped as a literal in source code would be.
std::string quote(std::string_view text, char quotationMark) {
    constexpr std::string_view kControlLetters = "abtnvfr";
    std::string quoted(1, quotationMark);
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // The letters follow the codes 7 to 13, so a line feed, code 10, takes index 3, the n.
        if (byte >= '\a' && byte <= '\r') {
            quoted += {'\\', kControlLetters[code - std::size_t{'\a'}]};
        } else if (byte == '\\' || byte == quotationMark) {
            quoted += {'\\', byte};
        } else if (code < ' ') {
            quoted += "\\u" + hexCode(code);
        } else {
            quoted += byte;
        }
    }
    return quoted + quotationMark;
}

}  // namespace

void requireNumberSyntax(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::size_t position = text.find_first_not_of(kDigits, text.starts_with('-') ? 1 : 0);
    if (position != std::string_view::npos && Decimal::isSeparator(text[position])) {
        // One separator is passed over and the search goes on behind it, so `1,2,3` fails at index
        // 3.
        position = text.find_first_not_of(kDigits, position + 1);
    }
    if (position == std::string_view::npos) {
        return;
    }
    // A byte that does not decode is reported alone by its own value, 0xFF as U+00FF. The index
    // counts bytes, not characters.
    const auto character =
        utf8::decode(text, position).value_or(utf8::Decoded{static_cast<unsigned char>(text[position]), 1});
    throw std::runtime_error("RationalNumber(" + quote(text, '"') + "): unexpected character "
                             + quote(text.substr(position, character.size), '\'') + " (U+"
                             + hexCode(character.codePoint) + ") at index " + std::to_string(position) + ".");
}

}  // namespace vestrarules_54_0
