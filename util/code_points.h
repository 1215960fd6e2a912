// Walks a text by the 16-bit code points of the Basic Multilingual Plane, which holds every character that may be
// filed. Positions are byte offsets. Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>

#include "util/ascii.h"

namespace tesk::util::utf8str {

/// Stands for a position at which no character could be decoded.
inline constexpr char16_t kUndecodable = 0xFFFF;
inline constexpr std::size_t kNoPosition = std::string_view::npos;
/// The most bytes that a 16-bit code point takes.
inline constexpr std::size_t kLongestSequence = 3;

/// Decodes a sequence of up to three bytes, overlong forms and surrogates included, and moves the position past it.
/// Anything else is `kUndecodable` and one byte long; at the end of the text the position becomes `kNoPosition`.
char16_t nextCodePoint(std::size_t& position, std::string_view text) noexcept;

/// The position after the code point, judged by its first byte alone; `kNoPosition` from the last byte on.
[[nodiscard]] std::size_t nextCodePointPosition(std::size_t position, std::string_view text) noexcept;

/// The start of the code point that ends before the position, for which `kNoPosition` means the end of the text.
[[nodiscard]] std::size_t previousCodePointPosition(std::size_t position, std::string_view text) noexcept;

void writeCodePoint(std::ostream& stream, char16_t codePoint);

/// The number of code points, or the number of bytes when any position does not decode.
[[nodiscard]] std::size_t codePointLength(std::string_view text) noexcept;

[[nodiscard]] constexpr bool isDigit(char32_t codePoint) noexcept {
    return codePoint < 0x80 && ascii::isDigit(static_cast<char>(codePoint));
}

[[nodiscard]] constexpr bool isAsciiLetter(char32_t codePoint) noexcept {
    return codePoint < 0x80 && ascii::isLetter(static_cast<char>(codePoint));
}

[[nodiscard]] constexpr bool isAsciiLetterOrDigit(char32_t codePoint) noexcept {
    return isAsciiLetter(codePoint) || isDigit(codePoint);
}

}  // namespace tesk::util::utf8str
