// Tests whether a text is UTF-8 and whether it keeps to the characters that the filing procedure admits.
// Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <string_view>

#include "util/code_points.h"

namespace tesk::util::utf8str {

/// Whether the text consists of complete sequences of one to three bytes, whatever values they spell.
[[nodiscard]] bool isUtf8(std::string_view text) noexcept;

/// Where `isUtf8` fails: the offending byte, or the last one of a text that ends inside a sequence; else `kNoPosition`.
[[nodiscard]] std::size_t findMalformedByte(std::string_view text) noexcept;

/// 0 for a text of admitted characters and combining sequences, which one zero byte may end. Otherwise the position,
/// counted from 1, of the first byte that no admitted text has there, or of the last byte of an incomplete character.
[[nodiscard]] std::size_t validateText(std::string_view text);

/// Whether `validateText` accepts the text or, with the flag, whether it keeps to the single-byte repertoire.
[[nodiscard]] bool isValidText(std::string_view text, bool singleByteRepertoire);

/// The position just after the first code point outside the single-byte repertoire, or `kNoPosition`.
[[nodiscard]] std::size_t findDisallowed(std::string_view text, bool admitTabsAndLineBreaks) noexcept;

/// Knows the marks of UTF-8, UTF-16, UTF-1, UTF-EBCDIC and UTF-7.
[[nodiscard]] bool hasByteOrderMark(std::string_view text) noexcept;

/// A null pointer has no mark.
[[nodiscard]] inline bool hasByteOrderMark(const char* text) noexcept {
    return text != nullptr && hasByteOrderMark(std::string_view(text));
}

}  // namespace tesk::util::utf8str
