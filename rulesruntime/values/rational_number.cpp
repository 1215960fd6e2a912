/*
 * Computes without loss, in 128-bit decimals where they suffice and in fractions of unbounded size
 * otherwise. Multiplication and division try the decimal path first and hand over to
 * computeAsFractions when it overflows, needs too many places or does not come out even. A result
 * of that fallback stays a fraction, even if it is a whole number, until it is rounded. NaN must
 * be caught before an operand is turned into a fraction.
 */
#include "rulesruntime/values/rational_number.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "rulesruntime/values/number_syntax.h"

namespace vestrarules_54_0 {
namespace {

using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using BigRational =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

BigInteger powerOfTen(std::size_t exponent) {
    return pow(BigInteger(10), static_cast<unsigned>(exponent));
}

/// The quotient as an integer, for a positive divisor.
template <class Integer>
Integer divideRounding(const Integer& dividend, const Integer& divisor, Rounding rounding) {
    const bool negative = dividend < 0;
    Integer truncated = dividend / divisor;
    const Integer remainder = dividend % divisor;
    // The size of the remainder without its sign, so that one comparison serves both signs.
    const Integer cutOff = negative ? -remainder : remainder;
    const auto outwardsIf = [&](bool outwards) -> Integer {
        // An exact quotient is never moved: 20 / 10 stays 2 even for AwayFromZero.
        return outwards && cutOff != 0 ? truncated + (negative ? -1 : 1) : truncated;
    };
    switch (rounding) {
        case Rounding::HalfAwayFromZero:
            // Subtracting avoids doubling cutOff, which can overflow 128 bits when the divisor is
            // 10^38. For 25 / 10 the test is 5 >= 5 and gives 3; -25 / 10 gives -3.
            return outwardsIf(cutOff >= divisor - cutOff);
        case Rounding::AwayFromZero:
            return outwardsIf(true);
        case Rounding::TowardsZero:
            return truncated;
        case Rounding::Ceiling:
            return outwardsIf(!negative);
        case Rounding::Floor:
            return outwardsIf(negative);
    }
    throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
}

}  // namespace

// The heap part of a number whose scale_ is kFraction, and the conversions between both forms.
struct RationalNumber::Fraction {
    BigRational value;

    static BigRational of(const RationalNumber& number) {
        if (number.fraction_) {
            return number.fraction_->value;
        }
        // Units 125 at scale 2 become 125/100. The scale must not be negative here, because the
        // cast would turn it into a huge exponent.
        return {BigInteger(number.units_), powerOfTen(static_cast<std::size_t>(number.scale_))};
    }

    static RationalNumber toNumber(BigRational value) {
        // The sign is kept in units_ so that isZero, isPositive and isNegative need not open the
        // fraction. It has to be read before value is moved away.
        RationalNumber number = decimal(value.sign(), kFraction);
        number.fraction_ = std::make_shared<const Fraction>(Fraction{std::move(value)});
        return number;
    }

    /// A decimal again where it fits, so that what follows the rounding of a quotient is cheap.
    static RationalNumber toNumber(const BigInteger& units, std::size_t scale) {
        // The limit is that of the 64-bit conversion below, not that of Units; a larger value
        // stays exact as a fraction.
        if (scale <= kMaxScale && boost::multiprecision::abs(units) <= std::numeric_limits<std::int64_t>::max()) {
            return decimal(units.convert_to<std::int64_t>(), static_cast<std::int32_t>(scale));
        }
        return toNumber(BigRational(units, powerOfTen(scale)));
    }

    static RationalNumber parse(std::string_view text) {
        // Must come first, since the loop takes whatever is neither a minus nor a separator for a
        // digit.
        requireNumberSyntax(text);
        BigInteger units;
        for (const char character : text) {
            if (character != '-' && !Decimal::isSeparator(character)) {
                units = units * 10 + (character - '0');
            }
        }
        // The characters after the separator are the scale: 12 and 50 around a separator give
        // units 1250 and 2 places.
        const auto separator = std::ranges::find_if(text, Decimal::isSeparator);
        const auto places = separator == text.end() ? 0 : text.end() - separator - 1;
        return toNumber(text.starts_with('-') ? -units : units, static_cast<std::size_t>(places));
    }
};

// Goes through operator/, which gives 1/4 as units 25 at scale 2, 1/3 as a fraction and NaN for a
// zero denominator.
RationalNumber::RationalNumber(std::int64_t numerator, std::int64_t denominator)
    : RationalNumber(RationalNumber(numerator) / denominator) {}

RationalNumber::RationalNumber(std::string_view text) {
    const auto small = Decimal::parse(text);
    *this = small ? RationalNumber(*small) : Fraction::parse(text);
}

std::int32_t RationalNumber::getInt() const {
    // NaN is unordered, so it must not reach std::clamp.
    if (isNaN()) {
        throw DivisionByZero("RationalNumber::getInt() called on NaN.");
    }
    const RationalNumber lowest = std::numeric_limits<std::int32_t>::min();
    const RationalNumber highest = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before rounding because units_ holds the integer only in a decimal. A huge
    // fraction would remain one after rounding and yield just its sign. Within the limits the
    // rounded value is a decimal of scale 0, so -2.75 gives -2.
    return static_cast<std::int32_t>(std::clamp(*this, lowest, highest).round(0, Rounding::TowardsZero).units_);
}

RationalNumber RationalNumber::round(std::int32_t places, Rounding rounding) const {
    if (isNaN()) {
        return *this;
    }
    places = std::max(places, 0);
    if (isDecimal()) {
        // Rounding never adds places: 1.5 rounded to 3 places keeps scale 1 and is divided by 1.
        // Units 12345 at scale 3 become 1235 at scale 2 when half is rounded away from zero.
        const std::int32_t scale = std::min(scale_, places);
        return decimal(divideRounding(units_, kPowersOfTen[static_cast<std::size_t>(scale_ - scale)], rounding), scale);
    }
    const auto scale = static_cast<std::size_t>(places);
    // For 2/3 and 2 places this divides 200 by 3, and the quotient 66 with remainder 2 rounds to
    // 67, which is 0.67.
    const BigInteger dividend = BigInteger(numerator(fraction_->value)) * powerOfTen(scale);
    return Fraction::toNumber(divideRounding<BigInteger>(dividend, denominator(fraction_->value), rounding), scale);
}

RationalNumber operator*(const RationalNumber& a, const RationalNumber& b) {
    RationalNumber::Units units = 0;
    // Units multiply and scales add: 1.5 * 0.25 is 15 * 25 = 375 at scale 3.
    if (a.isDecimal() && b.isDecimal() && a.scale_ + b.scale_ <= RationalNumber::kMaxScale
        && !__builtin_mul_overflow(a.units_, b.units_, &units)) {
        return RationalNumber::decimal(units, a.scale_ + b.scale_);
    }
    return RationalNumber::computeAsFractions(a, RationalNumber::Operation::Multiply, b);
}

RationalNumber operator/(const RationalNumber& a, const RationalNumber& b) {
    // Must precede divideAsDecimals, which takes remainders by the divisor's units.
    if (b.isZero()) {
        return RationalNumber(RationalNumber::NaN{});
    }
    if (auto quotient = RationalNumber::divideAsDecimals(a, b)) {
        return *std::move(quotient);
    }
    return RationalNumber::computeAsFractions(a, RationalNumber::Operation::Divide, b);
}

/// For a positive divisor. Each 2, 5 or 10 in it is traded for a decimal place until the division comes out even.
std::optional<RationalNumber> RationalNumber::divideAsDecimals(const RationalNumber& a, const RationalNumber& b) {
    Aligned both;
    // At a common scale the quotient of the units is the quotient of the values.
    if (b.isNegative() || !both.align(a, b)) {
        return std::nullopt;
    }
    std::int32_t scale = 0;
    // For 3 / 0.4 the units are 30 and 4. Trading a 2 gives 150 and 2 at scale 1, which comes out
    // even as 75, or 7.5.
    for (; both.left % both.right != 0; ++scale) {
        const int factor = both.right % 10 == 0 ? 10 : both.right % 5 == 0 ? 5 : 2;
        // A divisor left without a factor 2 or 5, such as 3, has no finite decimal form here.
        if (scale == kMaxScale || both.right % factor != 0
            || __builtin_mul_overflow(both.left, Units{10 / factor}, &both.left)) {
            return std::nullopt;
        }
        both.right /= factor;
    }
    return decimal(both.left / both.right, scale);
}

RationalNumber RationalNumber::computeAsFractions(const RationalNumber& a, Operation operation,
                                                  const RationalNumber& b) {
    if (a.isNaN() || b.isNaN()) {
        return RationalNumber(NaN{});
    }
    BigRational result = Fraction::of(a);
    const BigRational operand = Fraction::of(b);
    switch (operation) {
        case Operation::Add:
            result += operand;
            break;
        case Operation::Subtract:
            result -= operand;
            break;
        case Operation::Multiply:
            result *= operand;
            break;
        case Operation::Divide:
            // The operand is not zero, because operator/ has already answered that case.
            result /= operand;
            break;
    }
    return Fraction::toNumber(std::move(result));
}

std::partial_ordering RationalNumber::compareAsFractions(const RationalNumber& a, const RationalNumber& b) {
    if (a.isNaN() || b.isNaN()) {
        return std::partial_ordering::unordered;
    }
    // Also compares a fraction with a decimal, so a whole number kept as a fraction equals its
    // decimal form.
    return Fraction::of(a).compare(Fraction::of(b)) <=> 0;
}

}  // namespace vestrarules_54_0
