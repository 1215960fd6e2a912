// The book value at the end of the period is its basis, the start value and the additions, less the deductions.
// Four rules guard this in every row, in every line of totals, and in the pools of earlier years.
#pragma once

#include <string>

#include "form/rules/assets/register_group.h"

namespace tesk_e77_2025::rules::assets {

struct BookValues {
    Fields basis;
    Fields deductions;
    FieldKey endValue;
    /// In a line of totals only the end value calls for a basis; elsewhere a deduction does too.
    bool areTotals = false;
};

/// The rules in their running order. All report at the end value.
template <class Value>
struct RollForward {
    Value wrongEndValue;
    Value missingEndValue;
    Value missingBasis;
    Value negativeResult;
};

void rollForward(const RegisterGroup& group, const BookValues& values, const RollForward<Numbers>& numbers,
                 RollForward<std::string> messages);

}  // namespace tesk_e77_2025::rules::assets
