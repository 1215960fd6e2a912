// The comparisons of the rule language. Numbers take all but the pattern test, dates the first six, and strings and
// date ranges only `Equal` and `NotEqual`. A plain value.
#pragma once

#include <cstdint>

namespace vestrarules_54_0 {

enum class Vergleichsoperator : std::uint32_t {
    Greater = 0,
    NotEqual = 1,
    Less = 2,
    Equal = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5,
    DiffersByMoreThan10 = 8,
    DiffersByMoreThan5 = 9,
    DiffersByMoreThan2 = 10,
    DiffersByMoreThan1 = 11,
    DoesNotMatch = 12,  ///< For the pattern test, which takes every other operator as a request for a match.
};

}  // namespace vestrarules_54_0
