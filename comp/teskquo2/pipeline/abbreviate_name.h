// The abbreviation of a name or a kind of business, as it appears in an order term.
// A pure function.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesk::quo2 {

/// Exactly `length` capitals: the consonants of what is distinctive in the text, then its vowels from the end, then
/// "X".
std::string abbreviateName(std::string_view name, std::size_t length);

}  // namespace tesk::quo2
