// The comparisons of rule values. An operator that a kind of value does not take is a defect of the rule set and throws
// `std::runtime_error`, unless a missing operand has already decided the answer. Pure functions.
#pragma once

#include <compare>
#include <string_view>

#include "rulesruntime/values/quo_rational_number.h"
#include "rulesruntime/values/rule_result.h"
#include "rulesruntime/values/vergleichsoperator.h"

namespace boost::posix_time {
class ptime;
}

namespace vestrarules_54_0 {

class QUODateRange;

namespace detail {

constexpr bool isPlainComparison(Vergleichsoperator op) {
    return op <= Vergleichsoperator::LessOrEqual;
}

/// Whether operands in this order pass a plain comparison.
constexpr bool passes(Vergleichsoperator op, std::partial_ordering order) {
    switch (op) {
        case Vergleichsoperator::Greater:
            return std::is_gt(order);
        case Vergleichsoperator::Less:
            return std::is_lt(order);
        case Vergleichsoperator::Equal:
            return std::is_eq(order);
        case Vergleichsoperator::GreaterOrEqual:
            return std::is_gteq(order);
        case Vergleichsoperator::LessOrEqual:
            return std::is_lteq(order);
        default:
            return std::is_neq(order);
    }
}

bool exceedsTolerance(Vergleichsoperator op, const RationalNumber& a, const RationalNumber& b);

/// The answer to a comparison that holds as the numbers stand.
RuleResult weighDeviations(Vergleichsoperator op, const QUORationalNumber& a, const QUORationalNumber& b);

}  // namespace detail

/// False for an operand that is NaN or not existent. Undetermined if the comparison holds, but a deviation that an
/// operand admits could overturn it.
inline RuleResult compareNumbers(Vergleichsoperator op, const QUORationalNumber& a, const QUORationalNumber& b) {
    if (a.isNaN() || b.isNaN() || a.isNotExistent() || b.isNotExistent()) {
        return RuleResult::False;
    }
    const bool passed = detail::isPlainComparison(op) ? detail::passes(op, a <=> b)
                                                      : detail::exceedsTolerance(op, a.getValue(), b.getValue());
    if (!passed) {
        return RuleResult::False;
    }
    return a.isUndetermined() || b.isUndetermined() ? detail::weighDeviations(op, a, b) : RuleResult::True;
}

/// False if either is `not_a_date_time`, also for `NotEqual`.
bool compareDates(Vergleichsoperator op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

/// Compares the dates only; the flags are the caller's business.
bool compareDateRanges(Vergleichsoperator op, const QUODateRange& a, const QUODateRange& b);

/// False if either is empty, also for `NotEqual`.
bool compareStrings(Vergleichsoperator op, std::string_view a, std::string_view b);

}  // namespace vestrarules_54_0
