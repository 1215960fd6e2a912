// What is known of each character that the filing procedure admits.
// The records are constant data with static lifetime; any thread may read them.
#pragma once

#include <array>
#include <cstdint>

#include "util/code_points.h"

namespace tesk::util::utf8str {

/// The coarse class of a character, after its Unicode general category.
enum class CharacterCategory : std::uint8_t {
    Control = 0,
    Number = 2,
    Punctuation = 4,
    Letter = 5,
    Symbol = 8,
    Separator = 14,
    Mark = 20,
    None = 22,
};

/// The fine class of a character within its category.
enum class CharacterClass : std::uint8_t {
    Other = 0,
    Control = 1,
    DecimalDigit = 3,
    UpperCase = 6,
    LowerCase = 7,
    Modifier = 9,
    Math = 10,
    InitialQuote = 11,
    FinalQuote = 12,
    Currency = 13,
    Space = 15,
    Open = 16,
    Close = 17,
    Dash = 18,
    Connector = 19,
    NonSpacing = 21,
    None = 22,
};

/// The default values make up the empty record.
struct CharacterInfo {
    char16_t codePoint = kUndecodable;
    CharacterCategory category = CharacterCategory::None;
    CharacterClass characterClass = CharacterClass::None;
    /// The code in ISO/IEC 8859-15, or 0.
    std::uint8_t singleByteCode = 0;
    /// Whether the character belongs to the admitted single-byte repertoire.
    bool allowed = false;
    /// The letter in the other case, or 0.
    char16_t casePartner = 0;
    /// One level of the canonical decomposition in UTF-8, padded with zero bytes.
    std::array<char, 6> decomposition{};
};

/// The empty record for a code point that is not admitted.
[[nodiscard]] const CharacterInfo& characterInfo(char16_t codePoint) noexcept;

}  // namespace tesk::util::utf8str
