/*
 * Writes four conditions on one computed value, basis less deductions: for 1000 less 200 an end
 * value of 800 passes and 700 is reported as wrong.
 */
#include "form/rules/assets/roll_forward.h"

#include <utility>

namespace tesk_e77_2025::rules::assets {

void rollForward(const RegisterGroup& group, const BookValues& values, const RollForward<Numbers>& numbers,
                 RollForward<std::string> messages) {
    const auto& [basis, deductions, endValue, areTotals] = values;
    const Number result = sum(basis) - sum(deductions);

    // A negative result is left to the last rule.
    group.error(numbers.wrongEndValue).at(endValue)
        .when(areAllGiven(endValue) && isAnyGiven(basis) && result >= 0_n && number(endValue) != result)
        .say(std::move(messages.wrongEndValue));

    group.error(numbers.missingEndValue).at(endValue)
        .when(isAnyGiven(basis, deductions) && areAllEmpty(endValue))
        .say(std::move(messages.missingEndValue));

    // The choice by areTotals is made while the rule is written. A deduction of 200 alone makes a
    // row report the missing basis, while a line of totals waits until its end value is given.
    group.error(numbers.missingBasis).at(endValue)
        .when((areTotals ? areAllGiven(endValue) : isAnyGiven(deductions, endValue)) && areAllEmpty(basis))
        .say(std::move(messages.missingBasis));

    group.error(numbers.negativeResult).at(endValue)
        .when(areAllGiven(endValue) && isAnyGiven(basis, deductions) && result < 0_n)
        .say(std::move(messages.negativeResult));
}

}  // namespace tesk_e77_2025::rules::assets
