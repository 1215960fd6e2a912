// Changes the case of a text by the character table, whatever locale the host process has set.
// Pure functions; any thread may call them.
#pragma once

#include <string>
#include <string_view>

namespace tesk::util::utf8str {

// "ß", Greek and Cyrillic letters keep their case. A byte that does not decode is read as ISO/IEC 8859-1.

[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);

/// Compares the lower-case forms byte by byte: negative, 0 or positive.
[[nodiscard]] int compareIgnoreCase(std::string_view first, std::string_view second);

}  // namespace tesk::util::utf8str
