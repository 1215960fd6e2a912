// The text and path functions of the rule runtime and the formal checks. Unless a name says UTF-8, they work on bytes.
// Pure functions; any thread may call them. A returned view looks into the argument.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vestrarules_54_0 {

/// Keeps empty parts, so there is always one part more than there are separators.
std::vector<std::string_view> splitByChar(std::string_view text, char separator);

template <class Texts>
std::string joinWithString(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view between;
    for (const auto& text : texts) {
        joined.append(between).append(text);
        between = separator;
    }
    return joined;
}

template <class Texts>
std::string joinWithChar(const Texts& texts, char separator) {
    return joinWithString(texts, std::string_view(&separator, 1));
}

/// From left to right; a replacement is not searched again.
std::string replaceAllOccurrences(std::string_view text, std::string_view search, std::string_view replacement);
std::string replaceCharByChar(std::string_view text, char search, char replacement);
std::string replaceCharsOfSet(std::string_view text, std::string_view set, std::string_view replacement);

constexpr bool hasPrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool hasSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

constexpr std::int32_t countCharOccurrences(std::string_view text, char character) {
    return static_cast<std::int32_t>(std::ranges::count(text, character));
}

/// The meta data writes a value that is not set as "null".
constexpr bool isNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

constexpr bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

constexpr bool endsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}

constexpr std::string_view trimLeftSet(std::string_view text, std::string_view set) {
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

constexpr std::string_view trimRightSet(std::string_view text, std::string_view set) {
    return text.substr(0, text.find_last_not_of(set) + 1);
}

constexpr std::string_view trimSet(std::string_view text, std::string_view set) {
    return trimRightSet(trimLeftSet(text, set), set);
}

constexpr std::string_view trimWhitespace(std::string_view text) {
    return trimSet(text, " \t\n\v\f\r");
}

constexpr std::string_view stripFirstAndLast(std::string_view text) {
    return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
}

/// Changes ASCII letters only.
std::string lowerCaseClassic(std::string_view text);
std::string lowerCaseFirst(std::string_view text);

/// The number at the start of the text as `strtol` reads it, saturating at 32 bits; 0 if there is none.
std::int32_t parseDecimalLong(std::string_view text);

/// Decodes the sequence at `position` and moves past it. A failure moves on by one byte, except that the position
/// stays on a sequence that the text cuts short and becomes `npos` at the end of the text.
std::optional<char32_t> decodeUtf8CodePoint(std::string_view text, std::size_t& position);

void appendUtf8CodePoint(std::string& text, char32_t codePoint);

/// The number of code points, or of bytes if the text is malformed anywhere.
std::int32_t utf8Length(std::string_view text);

/// At most `count` code points from the one at `start`. A malformed sequence before the end of that range ends the
/// result with U+FFFD.
std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count);

/// The number of components of a path such as "/EUER/Allg/E6000602".
constexpr std::int32_t countSlashes(std::string_view path) {
    return countCharOccurrences(path, '/');
}

constexpr std::int32_t getPathDepth(std::string_view path) {
    return countSlashes(path) - 1;
}

/// The first `depth` + 1 components of the path, or all that it has.
std::string_view getPathPrefix(std::string_view path, std::size_t depth);

}  // namespace vestrarules_54_0
