/*
 * Changes case one code point at a time: decode, look up the partner in the character table,
 * encode as UTF-8. The two directions differ in the class of letter they replace and in how they
 * treat "j" with caron, which is two characters in upper case but one in lower case.
 */
#include "util/letter_case.h"

#include "util/character_info.h"
#include "util/code_points.h"
#include "util/utf8.h"

namespace tesk::util::utf8str {
namespace {

// Unicode has "j" with caron as one character in lower case only.
constexpr char16_t kSmallJWithCaron = 0x01F0;
constexpr char16_t kCombiningCaron = 0x030C;

// Needs `position` to be inside the text. After a failed decoding exactly one byte is used up, so
// the callers' loops keep moving: a lone byte 0xE4 becomes "ä".
char16_t nextCodePointOrByte(std::size_t& position, std::string_view text) noexcept {
    const std::size_t start = position;
    const char16_t codePoint = nextCodePoint(position, text);
    if (codePoint != kUndecodable) {
        return codePoint;
    }
    position = start + 1;
    return static_cast<unsigned char>(text[start]);
}

char16_t leaveCase(char16_t codePoint, CharacterClass letterCase) noexcept {
    const CharacterInfo& info = characterInfo(codePoint);
    return info.characterClass == letterCase && info.casePartner != 0 ? info.casePartner : codePoint;
}

}  // namespace

std::string toLower(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char16_t codePoint = nextCodePointOrByte(position, text);
        // Looks at the output, so a "J" that was just lowered to "j" counts as well.
        if (codePoint == kCombiningCaron && result.ends_with('j')) {
            result.pop_back();
            utf8::append(result, kSmallJWithCaron);
        } else {
            utf8::append(result, leaveCase(codePoint, CharacterClass::UpperCase));
        }
    }
    return result;
}

std::string toUpper(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char16_t codePoint = nextCodePointOrByte(position, text);
        if (codePoint == kSmallJWithCaron) {
            result += 'J';
            utf8::append(result, kCombiningCaron);
        } else {
            utf8::append(result, leaveCase(codePoint, CharacterClass::LowerCase));
        }
    }
    return result;
}

// Byte order puts umlauts behind the plain letters: "Ä" comes after "z".
int compareIgnoreCase(std::string_view first, std::string_view second) {
    return toLower(first).compare(toLower(second));
}

}  // namespace tesk::util::utf8str
