// Makes a field's text fit to stand in an XML element or attribute of the payload.
// A pure function; any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace vestrarules_54_0 {

/// Replaces the five characters that XML reserves by their entities and copies every other byte.
[[nodiscard]] std::string escapeXml(std::string_view text);

}  // namespace vestrarules_54_0
