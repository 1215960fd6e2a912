/*
 * Carries numbers through arithmetic together with the directions in which their true value may
 * deviate. Products, quotients, absolute values, maxima and minima work out the value and the two
 * direction flags separately, and combined then joins them and merges the remaining flags.
 * Division restates the divisor's flags as those of its reciprocal, so it shares the sign rules of
 * scaledBy with multiplication.
 */
#include "rulesruntime/values/quo_rational_number.h"

#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/values/quo_string.h"

namespace vestrarules_54_0 {

constinit const QUORationalNumber QUORationalNumber::nanNumber(RationalNumber::NaN{});
constinit const QUORationalNumber QUORationalNumber::emptyNumber(0, false, true, true, true);
constinit const QUORationalNumber QUORationalNumber::notExistentNumber(0, true);

QUORationalNumber::QUORationalNumber(const QUOString& text, const IFormatDefinition* format) {
    if (text.isUndetermined()) {
        *this = emptyField(format);
    } else if (!text.isNotExistent()) {
        value_ = RationalNumber(text.getText());
    }
    // Set last, since the assignment from emptyField overwrites the whole object, flags included.
    flags_.notExistent = text.isNotExistent();
    flags_.empty = !text.hasValue();
}

QUORationalNumber QUORationalNumber::emptyField(const IFormatDefinition* format) {
    return QUORationalNumber(0, false, true, format == nullptr || format->allowsNegative(), true);
}

QUORationalNumber QUORationalNumber::operator*(const QUORationalNumber& b) const {
    return scaledBy(b, value_ * b.value_);
}

QUORationalNumber QUORationalNumber::operator/(const QUORationalNumber& b) const {
    // The reciprocal moves against the divisor, and jumps the other way when the divisor crosses zero.
    QUORationalNumber reciprocal = b;
    // A divisor of 2 that may be smaller has the reciprocal 1/2, which grows to 1 at 1 but drops
    // to -1 at -1, so both directions open. The value stays that of the divisor, as scaledBy needs
    // only its sign.
    reciprocal.flags_.mayBeGreater = b.mayBeSmaller() || (b.value_.isNegative() && b.mayBeGreater());
    reciprocal.flags_.mayBeSmaller = b.mayBeGreater() || (b.value_.isPositive() && b.mayBeSmaller());
    return scaledBy(reciprocal, value_ / b.value_);
}

QUORationalNumber QUORationalNumber::scaledBy(const QUORationalNumber& factor, RationalNumber value) const {
    const Flags& a = flags_;
    const Flags& b = factor.flags_;
    const bool aAbove = value_.isPositive() || a.mayBeGreater;
    const bool aBelow = value_.isNegative() || a.mayBeSmaller;
    const bool bPositive = factor.value_.isPositive();
    const bool bNegative = factor.value_.isNegative();
    // A rising factor raises the product if the other factor is positive and lowers it if
    // negative. aAbove and aBelow include signs that are merely possible, which covers both
    // factors moving at once, so the last two terms need only the present sign. 3 times a 0 that
    // may be greater is a 0 that may be greater, not smaller.
    const bool greater = (aAbove && b.mayBeGreater) || (aBelow && b.mayBeSmaller) || (bPositive && a.mayBeGreater)
                         || (bNegative && a.mayBeSmaller);
    const bool smaller = (aAbove && b.mayBeSmaller) || (aBelow && b.mayBeGreater) || (bPositive && a.mayBeSmaller)
                         || (bNegative && a.mayBeGreater);
    return combined(factor, std::move(value), greater, smaller);
}

QUORationalNumber QUORationalNumber::abs() const {
    // A 5 that may be smaller could be 4 or -7, so its absolute value may deviate either way; that
    // of 0 can only grow.
    const bool mayNearZero = (value_.isPositive() && mayBeSmaller()) || (value_.isNegative() && mayBeGreater());
    return combined(*this, value_.abs(), isUndetermined(), mayNearZero);
}

QUORationalNumber QUORationalNumber::maxWith(const QUORationalNumber& b) const {
    const auto order = *this <=> b;
    if (order == std::partial_ordering::unordered) {
        return nanNumber;
    }
    // A maximum falls only if each operand that attains it can fall. With a fixed 3 and a 0 that
    // may be greater, the result is a 3 that may be greater but not smaller.
    const bool smaller = (std::is_lt(order) || mayBeSmaller()) && (std::is_gt(order) || b.mayBeSmaller());
    return combined(b, std::is_gt(order) ? value_ : b.value_, mayBeGreater() || b.mayBeGreater(), smaller);
}

QUORationalNumber QUORationalNumber::minWith(const QUORationalNumber& b) const {
    const auto order = *this <=> b;
    if (order == std::partial_ordering::unordered) {
        return nanNumber;
    }
    // The mirror image of maxWith: a minimum rises only if each operand that attains it can rise.
    const bool greater = (std::is_gt(order) || mayBeGreater()) && (std::is_lt(order) || b.mayBeGreater());
    return combined(b, std::is_lt(order) ? value_ : b.value_, greater, mayBeSmaller() || b.mayBeSmaller());
}

QUORationalNumber QUORationalNumber::roundTo(std::int32_t places, Rounding rounding) const {
    if (isNaN()) {
        return nanNumber;
    }
    return QUORationalNumber(value_.round(places, rounding), isNotExistent(), mayBeGreater(), mayBeSmaller());
}

}  // namespace vestrarules_54_0
