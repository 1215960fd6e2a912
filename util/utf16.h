// Converts between UTF-8 and UTF-16. Both directions give nothing for a malformed text.
// Pure functions; any thread may call them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tesk::util::utf16 {

[[nodiscard]] std::optional<std::u16string> fromUtf8(std::string_view text);
[[nodiscard]] std::optional<std::string> toUtf8(std::u16string_view text);

}  // namespace tesk::util::utf16
