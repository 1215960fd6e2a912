// Picks the letters and digits out of a text, for keys and numbers that people write with separators.
// Pure functions; any thread may call them.
#pragma once

#include <string>
#include <string_view>

namespace tesk::util::utf8str {

[[nodiscard]] std::string keepAsciiLettersAndDigits(std::string_view text);
/// Also keeps the umlauts and "ß".
[[nodiscard]] std::string keepGermanLettersAndDigits(std::string_view text);
[[nodiscard]] std::string keepDigits(std::string_view text);
[[nodiscard]] int digitSum(std::string_view text);

}  // namespace tesk::util::utf8str
