// UTF-8 as RFC 3629 defines it: the primitives on which all text handling of the project is built.
// Pure functions; any thread may call them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tesk::util::utf8 {

inline constexpr char32_t kMaxCodePoint = 0x10FFFF;
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A code point and the number of bytes that it takes in the text.
struct Decoded {
    char32_t codePoint;
    std::size_t size;
};

[[nodiscard]] constexpr bool isAscii(char byte) noexcept {
    return static_cast<unsigned char>(byte) < 0x80;
}

[[nodiscard]] constexpr bool isAscii(std::string_view text) noexcept {
    return std::ranges::all_of(text, [](char byte) { return isAscii(byte); });
}

[[nodiscard]] constexpr bool isContinuation(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80;
}

/// Whether UTF-8 may encode the value: it is neither a surrogate nor beyond the last plane.
[[nodiscard]] constexpr bool isScalarValue(char32_t codePoint) noexcept {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= kMaxCodePoint);
}

/// The length of the sequence that the byte announces; 0 for a byte that starts none.
[[nodiscard]] constexpr std::size_t sequenceSize(char lead) noexcept {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0xC0) {
        return byte < 0x80 ? 1 : 0;
    }
    if (byte < 0xF0) {
        return byte < 0xE0 ? 2 : 3;
    }
    return byte < 0xF8 ? 4 : 0;
}

/// The length of the shortest form of the code point.
[[nodiscard]] constexpr std::size_t encodedSize(char32_t codePoint) noexcept {
    if (codePoint < 0x800) {
        return codePoint < 0x80 ? 1 : 2;
    }
    return codePoint < 0x10000 ? 3 : 4;
}

/// Like `decode`, but asks only for a lead byte and its continuation bytes, whatever value they spell.
[[nodiscard]] constexpr std::optional<Decoded> decodeLeniently(std::string_view text,
                                                               std::size_t position = 0) noexcept {
    if (position >= text.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    const std::size_t size = sequenceSize(text[position]);
    if (size == 1) {
        return Decoded{lead, 1};
    }
    if (size == 0 || size > text.size() - position) {
        return std::nullopt;
    }
    char32_t codePoint = lead & (0x7FU >> size);
    for (const char byte : text.substr(position + 1, size - 1)) {
        if (!isContinuation(byte)) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    return Decoded{codePoint, size};
}

/// The code point that starts at the position. Nothing at the end of the text and for a malformed sequence: one that
/// is cut short or overlong, a surrogate, or a value above U+10FFFF.
[[nodiscard]] constexpr std::optional<Decoded> decode(std::string_view text, std::size_t position = 0) noexcept {
    const auto decoded = decodeLeniently(text, position);
    if (decoded && decoded->size == encodedSize(decoded->codePoint) && isScalarValue(decoded->codePoint)) {
        return decoded;
    }
    return std::nullopt;
}

[[nodiscard]] constexpr bool isWellFormed(std::string_view text) noexcept {
    while (const auto decoded = decode(text)) {
        text.remove_prefix(decoded->size);
    }
    return text.empty();
}

/// The number of code points of a well-formed text; of any text, the number of bytes that continue no sequence.
[[nodiscard]] constexpr std::size_t countCodePoints(std::string_view text) noexcept {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, isContinuation));
}

/// Appends the shortest form of a code point of at most U+10FFFF.
inline void append(std::string& text, char32_t codePoint) {
    const std::size_t size = encodedSize(codePoint);
    if (size == 1) {
        text += static_cast<char>(codePoint);
        return;
    }
    std::size_t shift = 6 * (size - 1);
    text += static_cast<char>((0xFF00U >> size) | (codePoint >> shift));
    while (shift != 0) {
        shift -= 6;
        text += static_cast<char>(0x80U | ((codePoint >> shift) & 0x3FU));
    }
}

[[nodiscard]] inline std::string encode(char32_t codePoint) {
    std::string text;
    append(text, codePoint);
    return text;
}

}  // namespace tesk::util::utf8
