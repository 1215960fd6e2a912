// Fills a text up to a width, and formats one in the manner of printf.
// Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesk::util::utf8str {

// The width counts code points. A text that is long enough stays as it is.

[[nodiscard]] std::string padLeft(std::string_view text, std::size_t width, char16_t fill);
[[nodiscard]] std::string padRight(std::string_view text, std::size_t width, char16_t fill);

/// A text that is longer than the hint comes out whole, at the price of a second pass. A null format gives the empty
/// text.
[[nodiscard, gnu::format(printf, 2, 3)]] std::string formatText(std::size_t lengthHint, const char* format, ...);

}  // namespace tesk::util::utf8str
