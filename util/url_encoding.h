// Percent-encoding of texts for use in URLs.
// Pure functions; any thread may call them.
#pragma once

#include <string>
#include <string_view>

namespace tesk::util::utf8str {

/// Encodes control characters, bytes outside ASCII and the characters that have a meaning in a URL.
[[nodiscard]] std::string urlEncode(std::string_view text);

/// Throws `std::invalid_argument` when no hexadecimal number follows a "%".
[[nodiscard]] std::string urlDecode(std::string_view text);

}  // namespace tesk::util::utf8str
