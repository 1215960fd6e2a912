/*
 * Checks texts at two levels: whether the bytes form UTF-8, and whether the characters are
 * admitted by the tables. `validateText` groups a base character and its marks into a unit and
 * looks that unit up among the combining sequences. `findDisallowed` judges each code point by
 * itself.
 */
#include "util/text_validation.h"

#include <algorithm>
#include <array>

#include "util/character_info.h"
#include "util/character_table.h"
#include "util/utf8.h"

namespace tesk::util::utf8str {
namespace {

// `validateText` searches this table with `binary_search`, which needs sorted entries; an entry
// out of order stops the build.
static_assert(std::ranges::is_sorted(kCombiningSequences));

constexpr auto kByteOrderMarks = std::to_array<std::string_view>(
    {utf8::kByteOrderMark, "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "\xDD\x73\x66\x73", "+/v8", "+/v9", "+/v+", "+/v/"});

// A mark is not admitted by itself; it has to pass through the table of combining sequences.
bool standsAlone(const CharacterInfo& info) noexcept {
    return info.category != CharacterCategory::None && info.category != CharacterCategory::Mark;
}

std::size_t commonPrefixSize(std::string_view first, std::string_view second) noexcept {
    return static_cast<std::size_t>(std::ranges::mismatch(first, second).in1 - first.begin());
}

/// How many bytes of a refused character could still have begun an admitted one. `unit` is the base character before
/// it, with the marks that it has so far.
std::size_t viablePrefixSize(std::string_view unit, std::string_view refused) {
    std::size_t longest = 0;
    for (const CharacterInfo& character : kCharacters) {
        if (standsAlone(character)) {
            longest = std::max(longest, commonPrefixSize(refused, utf8::encode(character.codePoint)));
        }
    }
    // A refused character may also be the start of a mark that fits the unit, so the rest of each
    // sequence beginning with that unit is compared. An empty unit makes all sequences candidates.
    for (const std::string_view sequence : kCombiningSequences) {
        if (sequence.starts_with(unit)) {
            longest = std::max(longest, commonPrefixSize(refused, sequence.substr(unit.size())));
        }
    }
    return longest;
}

}  // namespace

bool isUtf8(std::string_view text) noexcept {
    return findMalformedByte(text) == kNoPosition;
}

std::size_t findMalformedByte(std::string_view text) noexcept {
    // The bytes that the current sequence still needs, counting the one at hand: "ä" sets 2, and
    // its two bytes bring that down to 0.
    std::size_t outstanding = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (outstanding == 0) {
            outstanding = utf8::sequenceSize(text[position]);
            if (outstanding == 0 || outstanding > kLongestSequence) {
                return position;
            }
        } else if (!utf8::isContinuation(text[position])) {
            return position;
        }
        --outstanding;
    }
    // A sequence cut off by the end of the text is reported at the last byte.
    return outstanding == 0 ? kNoPosition : text.size() - 1;
}

// Gives 0 for a valid text, otherwise a position counted from 1. One null byte at the end is
// ignored.
std::size_t validateText(std::string_view text) {
    if (text.ends_with('\0')) {
        text.remove_suffix(1);
    }
    std::size_t unitStart = 0;
    std::size_t position = 0;
    while (const auto decoded = utf8::decode(text, position)) {
        const std::size_t end = position + decoded->size;
        // The size is tested before the cast to `char16_t`, which would cut off a larger code
        // point.
        if (decoded->size <= kLongestSequence
            && standsAlone(characterInfo(static_cast<char16_t>(decoded->codePoint)))) {
            // A base character opens a new unit. Whatever follows must keep the whole unit in the
            // table, so a base with two marks also needs its form with the first mark listed.
            unitStart = position;
        } else if (!std::ranges::binary_search(kCombiningSequences, text.substr(unitStart, end - unitStart))) {
            break;
        }
        position = end;
    }
    // Decoding stops at the end as well as at malformed bytes; the position tells the two apart.
    if (position == text.size()) {
        return 0;
    }
    const std::size_t viable = viablePrefixSize(text.substr(unitStart, position - unitStart), text.substr(position));
    // If three bytes passed and one byte of the next character was viable, the result is 5. The
    // limit matters when the text ends inside a character: with four bytes in all, the result is
    // 4.
    return std::min(position + viable + 1, text.size());
}

bool isValidText(std::string_view text, bool singleByteRepertoire) {
    return singleByteRepertoire ? findDisallowed(text, false) == kNoPosition : validateText(text) == 0;
}

std::size_t findDisallowed(std::string_view text, bool admitTabsAndLineBreaks) noexcept {
    for (std::size_t position = 0; position < text.size();) {
        const char16_t codePoint = nextCodePoint(position, text);
        const bool isTabOrLineBreak = codePoint == u'\t' || codePoint == u'\n' || codePoint == u'\r';
        // The flag can add tabs and line breaks to what the table allows, but takes nothing away.
        if (!characterInfo(codePoint).allowed && !(admitTabsAndLineBreaks && isTabOrLineBreak)) {
            return position;
        }
    }
    return kNoPosition;
}

bool hasByteOrderMark(std::string_view text) noexcept {
    return std::ranges::any_of(kByteOrderMarks, [text](std::string_view mark) { return text.starts_with(mark); });
}

}  // namespace tesk::util::utf8str
