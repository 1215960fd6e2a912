/*
 * Decides comparisons of numbers, dates, date ranges and strings, and throws when an operator does
 * not fit the kind of value. compareNumbers in the header turns to exceedsTolerance for operators
 * that are not plain comparisons, and to weighDeviations once a comparison has held. Ranges are
 * answered by two date comparisons, one for each end.
 */
#include "rulesruntime/values/comparisons.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "rulesruntime/values/quo_date_range.h"

namespace vestrarules_54_0 {
namespace {

using Op = Vergleichsoperator;

[[noreturn]] void failCodeGeneration(const std::string& complaint) {
    throw std::runtime_error("Fehlerhafte Codeerzeugung: " + complaint);
}

std::string unknownOperator(Op op) {
    return "Unbekannter Vergleichsoperator <" + std::to_string(static_cast<std::uint32_t>(op)) + ">";
}

std::optional<int> toleranceOf(Op op) {
    switch (op) {
        case Op::DiffersByMoreThan10:
            return 10;
        case Op::DiffersByMoreThan5:
            return 5;
        case Op::DiffersByMoreThan2:
            return 2;
        case Op::DiffersByMoreThan1:
            return 1;
        default:
            return std::nullopt;
    }
}

/// For the kinds of value that have no order; the messages call them `values` and `arguments`.
void requireEqualityTest(Op op, const char* values, const char* arguments) {
    if (op == Op::Equal || op == Op::NotEqual) {
        return;
    }
    if (detail::isPlainComparison(op)) {
        failCodeGeneration(std::string("Bei ") + values + " sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (toleranceOf(op)) {
        failCodeGeneration(std::string("Aufruf eines ToleranzVergleichs mit ") + arguments);
    }
    failCodeGeneration(unknownOperator(op) + '\n');
}

}  // namespace

bool detail::exceedsTolerance(Op op, const RationalNumber& a, const RationalNumber& b) {
    const auto tolerance = toleranceOf(op);
    if (!tolerance) {
        failCodeGeneration(unknownOperator(op));
    }
    // The limit itself does not exceed the tolerance: for DiffersByMoreThan2, 12 against 10 gives
    // false and 12.5 against 10 gives true.
    return (a - b).abs() > *tolerance;
}

RuleResult detail::weighDeviations(Op op, const QUORationalNumber& a, const QUORationalNumber& b) {
    const bool differenceMayFall = a.mayBeSmaller() || b.mayBeGreater();
    const bool differenceMayRise = a.mayBeGreater() || b.mayBeSmaller();
    // The comparison already holds here, so the order of a and b shows which movement of a - b can
    // break it. A 0 that may be greater passes `< 5`, but a rise could break that, so the answer
    // is Undetermined; the same 0 passes `>= 0`, which no rise can break, so it is True.
    const bool fallHarms = op == Op::Equal || op == Op::GreaterOrEqual || a > b;
    const bool riseHarms = op == Op::Equal || op == Op::LessOrEqual || a < b;
    const bool open = (differenceMayFall && fallHarms) || (differenceMayRise && riseHarms);
    return open ? RuleResult::Undetermined : RuleResult::True;
}

bool compareDates(Op op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    if (!detail::isPlainComparison(op)) {
        failCodeGeneration(unknownOperator(op) + '\n');
    }
    return detail::passes(op, (a - b).ticks() <=> 0);
}

bool compareDateRanges(Op op, const QUODateRange& a, const QUODateRange& b) {
    const bool starts = compareDates(op, a.getStart(), b.getStart());
    const bool ends = compareDates(op, a.getEnd(), b.getEnd());
    requireEqualityTest(op, "Date-Ranges", "Date-Ranges");
    // Equal needs both ends to match, NotEqual one that differs. A missing date makes its own
    // comparison false, so two ranges with the same start and no end are neither equal nor
    // unequal.
    return op == Op::Equal ? starts && ends : starts || ends;
}

bool compareStrings(Op op, std::string_view a, std::string_view b) {
    // Comes before the operator check, so an empty operand gives false even with an operator that
    // would otherwise throw.
    if (a.empty() || b.empty()) {
        return false;
    }
    requireEqualityTest(op, "Strings", "Stringparametern");
    return (a == b) == (op == Op::Equal);
}

}  // namespace vestrarules_54_0
