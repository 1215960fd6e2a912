// An exact rational number of any size, or NaN. Amounts, their sums and their products are decimals of up to 38 digits,
// which are computed in place; only what is larger or has no decimal form becomes a fraction on the heap.
// A value type. Copies share such a fraction, which is immutable, so threads may share numbers.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "rulesruntime/values/decimal.h"

namespace vestrarules_54_0 {

enum class Rounding : std::int32_t {
    HalfAwayFromZero = 0,
    AwayFromZero = 1,
    TowardsZero = 2,
    Ceiling = 3,
    Floor = 4,
};

class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RationalNumber {
public:
    struct NaN {};

    constexpr RationalNumber() = default;
    // NOLINTBEGIN(*-explicit-*): both conversions are exact
    constexpr RationalNumber(std::int64_t integer) : units_(integer) {}
    constexpr RationalNumber(Decimal decimal) : units_(decimal.units), scale_(decimal.scale) {}
    // NOLINTEND(*-explicit-*)
    constexpr explicit RationalNumber(NaN /*tag*/) : scale_(kNaN) {}
    /// NaN for a zero denominator.
    RationalNumber(std::int64_t numerator, std::int64_t denominator);
    /// The grammar of `Decimal::parse` without its limits. Throws `std::runtime_error` at a character that breaks it.
    explicit RationalNumber(std::string_view text);

    bool isNaN() const { return scale_ == kNaN; }
    bool isZero() const { return units_ == 0 && !isNaN(); }
    bool isPositive() const { return units_ > 0; }
    bool isNegative() const { return units_ < 0; }

    /// Truncates towards zero and saturates. Throws `DivisionByZero` for NaN.
    std::int32_t getInt() const;
    /// A negative number of places counts as 0. Throws `std::runtime_error` for an unknown rounding.
    RationalNumber round(std::int32_t places, Rounding rounding) const;
    RationalNumber abs() const { return isNegative() ? RationalNumber() - *this : *this; }

    // An operand that is NaN, or a zero divisor, makes the result NaN.

    friend RationalNumber operator+(const RationalNumber& a, const RationalNumber& b) {
        Aligned both;
        if (both.align(a, b) && !__builtin_add_overflow(both.left, both.right, &both.left)) [[likely]] {
            return decimal(both.left, both.scale);
        }
        return computeAsFractions(a, Operation::Add, b);
    }

    friend RationalNumber operator-(const RationalNumber& a, const RationalNumber& b) {
        Aligned both;
        if (both.align(a, b) && !__builtin_sub_overflow(both.left, both.right, &both.left)) [[likely]] {
            return decimal(both.left, both.scale);
        }
        return computeAsFractions(a, Operation::Subtract, b);
    }

    friend RationalNumber operator*(const RationalNumber& a, const RationalNumber& b);
    friend RationalNumber operator/(const RationalNumber& a, const RationalNumber& b);

    /// NaN is unordered.
    friend std::partial_ordering operator<=>(const RationalNumber& a, const RationalNumber& b) {
        Aligned both;
        if (both.align(a, b)) [[likely]] {
            return both.left <=> both.right;
        }
        return compareAsFractions(a, b);
    }
    friend bool operator==(const RationalNumber& a, const RationalNumber& b) { return std::is_eq(a <=> b); }

private:
    __extension__ using Units = __int128;
    struct Fraction;
    enum class Operation { Add, Subtract, Multiply, Divide };

    static constexpr std::int32_t kMaxScale = 38;
    static constexpr std::int32_t kNaN = -1;
    static constexpr std::int32_t kFraction = -2;

    static constexpr auto kPowersOfTen = [] {
        std::array<Units, kMaxScale + 1> powers{1};
        for (std::size_t exponent = 1; exponent < powers.size(); ++exponent) {
            powers[exponent] = powers[exponent - 1] * 10;
        }
        return powers;
    }();

    /// Appends `count` zeros, unless the result does not fit.
    static bool shift(Units& units, std::int32_t count) {
        return !__builtin_mul_overflow(units, kPowersOfTen[static_cast<std::size_t>(count)], &units);
    }

    /// The units of two decimals at the finer of their scales.
    struct Aligned {
        Units left = 0;
        Units right = 0;
        std::int32_t scale = 0;

        bool align(const RationalNumber& a, const RationalNumber& b) {
            if (!a.isDecimal() || !b.isDecimal()) {
                return false;
            }
            left = a.units_;
            right = b.units_;
            scale = a.scale_ < b.scale_ ? b.scale_ : a.scale_;
            if (a.scale_ == b.scale_) {
                return true;
            }
            return a.scale_ < scale ? shift(left, scale - a.scale_) : shift(right, scale - b.scale_);
        }
    };

    static RationalNumber decimal(Units units, std::int32_t scale) {
        RationalNumber number;
        number.units_ = units;
        number.scale_ = scale;
        return number;
    }

    static std::optional<RationalNumber> divideAsDecimals(const RationalNumber& a, const RationalNumber& b);
    static RationalNumber computeAsFractions(const RationalNumber& a, Operation operation, const RationalNumber& b);
    static std::partial_ordering compareAsFractions(const RationalNumber& a, const RationalNumber& b);

    bool isDecimal() const { return scale_ >= 0; }

    /// Of a fraction, only the sign.
    Units units_ = 0;
    /// The number of decimal places, or `kNaN` or `kFraction`.
    std::int32_t scale_ = 0;
    std::shared_ptr<const Fraction> fraction_;
};

}  // namespace vestrarules_54_0
