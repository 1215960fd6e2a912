// The number that a field's text spells, in the compact form in which the store keeps it beside the text.
// A plain, trivially copyable value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "util/ascii.h"

namespace vestrarules_54_0 {

/// `units` divided by 10 to the power of `scale`.
struct Decimal {
    static constexpr std::int32_t kMaxScale = 18;

    std::int64_t units = 0;
    std::int32_t scale = 0;  ///< From 0 to `kMaxScale`.

    /// Reads an optional "-" and digits with at most one "." or "," among them; no digits at all are 0. Nothing for any
    /// other text and for a number that does not fit. The scale is the number of decimal places as written.
    static constexpr std::optional<Decimal> parse(std::string_view text) {
        constexpr std::int64_t kFull = 100'000'000'000'000'000;
        const bool negative = text.starts_with('-');
        bool inFraction = false;
        Decimal number;
        for (const char character : text.substr(negative ? 1 : 0)) {
            if (tesk::util::ascii::isDigit(character) && number.units < kFull && number.scale < kMaxScale) {
                number.units = number.units * 10 + (character - '0');
                number.scale += inFraction ? 1 : 0;
            } else if (isSeparator(character) && !inFraction) {
                inFraction = true;
            } else {
                return std::nullopt;
            }
        }
        return Decimal{negative ? -number.units : number.units, number.scale};
    }

    static constexpr bool isSeparator(char character) { return character == ',' || character == '.'; }
};

}  // namespace vestrarules_54_0
