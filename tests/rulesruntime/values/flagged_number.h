// Writes numbers with their flags for tables of cases: "5 GS" may be greater and smaller, N is not existent, E empty.
// Pure functions.
#pragma once

#include <string>
#include <string_view>

#include "rulesruntime/values/quo_rational_number.h"

namespace vestrarules_54_0 {

inline QUORationalNumber flagged(std::string_view text) {
    if (text == "NaN") {
        return QUORationalNumber::nanNumber;
    }
    const auto has = [text](char flag) { return text.find(flag) != std::string_view::npos; };
    return QUORationalNumber(RationalNumber(text.substr(0, text.find(' '))), has('N'), has('G'), has('S'), has('E'));
}

/// For a whole number.
inline std::string describe(const QUORationalNumber& number) {
    const std::string flags = std::string(number.isNotExistent() ? "N" : "") + (number.mayBeGreater() ? "G" : "")
                              + (number.mayBeSmaller() ? "S" : "") + (number.hasValue() ? "" : "E");
    return (number.isNaN() ? "NaN" : std::to_string(number.getInt())) + (flags.empty() ? "" : " " + flags);
}

}  // namespace vestrarules_54_0
