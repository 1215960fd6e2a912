// Trims, cuts, splits, joins, replaces and searches UTF-8 texts. A set of characters is a text of its members.
// Pure functions; any thread may call them. A result of type `string_view` views the argument and dies with it.
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/code_points.h"

namespace tesk::util::utf8str {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

// Trimming removes whole members of the set and keeps every other byte.

[[nodiscard]] std::string_view trim(std::string_view text, std::string_view set = kWhiteSpace) noexcept;
[[nodiscard]] std::string_view trimLeft(std::string_view text, std::string_view set = kWhiteSpace) noexcept;
[[nodiscard]] std::string_view trimRight(std::string_view text, std::string_view set = kWhiteSpace) noexcept;

// Cutting counts code points as `nextCodePoint` reads them. In a copy, what does not decode becomes U+FFFF.

[[nodiscard]] std::string left(std::string_view text, std::size_t count);
[[nodiscard]] std::string right(std::string_view text, std::size_t count);
[[nodiscard]] std::string skipCodePoints(std::string_view text, std::size_t count);
[[nodiscard]] std::string dropLastCodePoints(std::string_view text, std::size_t count);

// These four take their result out of `text`, which keeps the rest.

std::string_view takeLeft(std::string_view& text, std::size_t count) noexcept;
std::string_view takeRight(std::string_view& text, std::size_t count) noexcept;
/// The part before the first delimiter, or all of the text. One code point after that part is dropped.
std::string_view nextToken(std::string_view& text, std::string_view delimiter) noexcept;
/// The part after the last member of the set, which is dropped; all of the text when no member follows its start.
std::string_view splitOffAfterLast(std::string_view& text, std::string_view set) noexcept;

struct Halves {
    std::string_view before;
    std::string_view after;
};

/// Cuts at the first delimiter; without one, all of the text is `before`.
[[nodiscard]] Halves splitOnce(std::string_view delimiter, std::string_view text) noexcept;

/// Cuts at every member of the set. Empty parts stay, so there is always at least one part.
[[nodiscard]] std::vector<std::string_view> splitAny(std::string_view text, std::string_view set);

// Without an occurrence of the delimiter, each of these gives the whole text.

[[nodiscard]] std::string_view substringBefore(std::string_view text, std::string_view delimiter) noexcept;
[[nodiscard]] std::string_view substringBeforeLast(std::string_view text, std::string_view delimiter) noexcept;
/// The delimiter is part of the result.
[[nodiscard]] std::string_view substringFrom(std::string_view text, std::string_view delimiter) noexcept;
[[nodiscard]] std::string_view substringAfterLast(std::string_view text, std::string_view delimiter) noexcept;

/// "a, b oder c"; "{ leer! }" for no elements.
[[nodiscard]] std::string joinWithOr(std::span<const std::string> elements);
/// The separator follows every element, the last one too.
[[nodiscard]] std::string joinSet(const std::set<std::string>& elements, std::string_view separator);

/// An inserted replacement is not searched again. An empty pattern occurs nowhere.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);
/// Also removes the occurrences that a removal brings together.
[[nodiscard]] std::string eraseAll(std::string_view text, std::string_view pattern);
[[nodiscard]] std::string removeCodePoint(std::string_view text, char16_t codePoint);
[[nodiscard]] std::string removeAnyOf(std::string_view text, std::string_view set);

// Searches give a byte offset or `kNoPosition`. With a malformed set they find nothing.

[[nodiscard]] std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0) noexcept;
/// An empty set gives 0 from any start inside the text.
[[nodiscard]] std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0) noexcept;
/// Searches the first `count` code points only.
[[nodiscard]] std::size_t findInLeft(std::string_view text, std::string_view pattern, std::size_t count) noexcept;

[[nodiscard]] constexpr std::size_t findLast(std::string_view text, std::string_view pattern) noexcept {
    return text.rfind(pattern);
}

[[nodiscard]] constexpr bool contains(std::string_view text, std::string_view pattern) noexcept {
    return text.find(pattern) != kNoPosition;
}

/// How often the first byte of `character` occurs.
[[nodiscard]] std::size_t countChar(std::string_view text, std::string_view character) noexcept;

[[nodiscard]] constexpr bool startsWith(std::string_view text, std::string_view prefix) noexcept {
    return text.starts_with(prefix);
}

[[nodiscard]] constexpr bool endsWith(std::string_view text, std::string_view suffix) noexcept {
    return text.ends_with(suffix);
}

/// Whether the text ends with the suffix and has more than that.
[[nodiscard]] constexpr bool endsWithProperly(std::string_view text, std::string_view suffix) noexcept {
    return suffix.size() < text.size() && text.ends_with(suffix);
}

[[nodiscard]] std::string ensurePrefix(std::string_view text, std::string_view prefix);
[[nodiscard]] std::string ensureSuffix(std::string_view text, std::string_view suffix);

}  // namespace tesk::util::utf8str
