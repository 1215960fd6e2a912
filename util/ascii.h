// The classes of bytes that keys and numbers are made of. No locale bears on them; no byte above 127 is in any.
// Pure functions; any thread may call them.
#pragma once

namespace tesk::util::ascii {

[[nodiscard]] constexpr bool isDigit(char character) noexcept {
    return character >= '0' && character <= '9';
}

[[nodiscard]] constexpr bool isUpper(char character) noexcept {
    return character >= 'A' && character <= 'Z';
}

[[nodiscard]] constexpr bool isLetter(char character) noexcept {
    return isUpper(character) || (character >= 'a' && character <= 'z');
}

[[nodiscard]] constexpr bool isAlphanumeric(char character) noexcept {
    return isDigit(character) || isLetter(character);
}

}  // namespace tesk::util::ascii
