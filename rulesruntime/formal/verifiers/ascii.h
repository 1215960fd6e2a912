// The character classes that identifiers are made of. No locale bears on them, and no byte above 127 is in any.
// Pure functions; any thread may call them.
#pragma once

namespace vestrarules_54_0::ascii {

[[nodiscard]] constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

[[nodiscard]] constexpr bool isUpper(char character) {
    return character >= 'A' && character <= 'Z';
}

[[nodiscard]] constexpr bool isLetter(char character) {
    return isUpper(character) || (character >= 'a' && character <= 'z');
}

[[nodiscard]] constexpr bool isAlphanumeric(char character) {
    return isDigit(character) || isLetter(character);
}

}  // namespace vestrarules_54_0::ascii
