// Writes the characters that XML reserves as references to its predefined entities.
// A pure function; any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace tesk::util::xml {

/// Appends the text with each member of `specials`, a choice out of `&<>"'`, as its reference.
void appendEscaped(std::string& output, std::string_view text, std::string_view specials);

}  // namespace tesk::util::xml
