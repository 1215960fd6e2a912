// The digits of a date or a number that was written with separators.
// A pure function.
#pragma once

#include <string>
#include <string_view>

#include "util/text_filters.h"

namespace tesk::quo2 {

inline std::string filterDigits(std::string_view text) {
    return util::utf8str::keepDigits(text);
}

}  // namespace tesk::quo2
