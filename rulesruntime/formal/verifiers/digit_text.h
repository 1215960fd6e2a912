// Reading the digits and numbers out of the texts that the verifiers judge.
// Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vestrarules_54_0 {

/// Whether the text is exactly so many ASCII digits.
[[nodiscard]] bool isDigits(std::string_view text, std::size_t count);

[[nodiscard]] std::optional<int> charToDigit(char character);

/// Empty if any character is not an ASCII digit.
[[nodiscard]] std::vector<int> toDigitVector(std::string_view text);

/// The number that at most nine digits spell.
[[nodiscard]] int toNumber(std::span<const int> digits);

/// A decimal number, which may have a sign.
[[nodiscard]] std::optional<int> readNumber(std::string_view text);

/// The remainder of the number that the text spells, however long it is. Nothing if it holds other than digits.
[[nodiscard]] std::optional<int> modOfDigitText(std::string_view text, int modulus);

/// Writes each character as its position in the alphabet, in decimal. Empty if the alphabet lacks a character.
[[nodiscard]] std::string toDigitText(std::string_view text, std::string_view alphabet);

}  // namespace vestrarules_54_0
