// A number as a rule sees it. An empty field counts as 0, but its true value is open: two flags say in which directions
// it may deviate, and arithmetic carries them along. A value type; threads may share constant ones.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <utility>

#include "rulesruntime/values/quo_value.h"
#include "rulesruntime/values/rational_number.h"

namespace vestrarules_54_0 {

class IFormatDefinition;
class QUOString;

class QUORationalNumber final : public QUOValue {
public:
    static const QUORationalNumber nanNumber;
    static const QUORationalNumber emptyNumber;
    static const QUORationalNumber notExistentNumber;

    /// 0 with all flags clear.
    QUORationalNumber() = default;
    explicit QUORationalNumber(RationalNumber value, bool notExistent = false, bool mayBeGreater = false,
                               bool mayBeSmaller = false, bool empty = false)
        : flags_{notExistent, mayBeGreater, mayBeSmaller, empty}, value_(std::move(value)) {}
    constexpr explicit QUORationalNumber(std::int64_t value, bool notExistent = false, bool mayBeGreater = false,
                                         bool mayBeSmaller = false, bool empty = false)
        : flags_{notExistent, mayBeGreater, mayBeSmaller, empty}, value_(value) {}
    constexpr explicit QUORationalNumber(RationalNumber::NaN nan) : value_(nan) {}
    /// Throws `std::runtime_error` for a text that is no decimal number, as does the next.
    explicit QUORationalNumber(std::string_view text) : value_(text) {}
    /// What a field with this text and format (which may be null) reads as.
    QUORationalNumber(const QUOString& text, const IFormatDefinition* format);

    /// What an empty field reads as: a 0 that may be greater, and smaller unless its format forbids a minus sign.
    static QUORationalNumber emptyField(const IFormatDefinition* format);

    const RationalNumber& getValue() const { return value_; }
    std::int32_t getInt() const { return value_.getInt(); }
    bool isNaN() const { return value_.isNaN(); }
    bool mayBeGreater() const { return flags_.mayBeGreater; }
    bool mayBeSmaller() const { return flags_.mayBeSmaller; }

    bool isNotExistent() const override { return flags_.notExistent; }
    bool isUndetermined() const override { return flags_.mayBeGreater || flags_.mayBeSmaller; }
    bool hasValue() const override { return !flags_.empty; }

    // An operand that is NaN, or a zero divisor, gives `nanNumber`.

    QUORationalNumber operator+(const QUORationalNumber& b) const {
        return combined(b, value_ + b.value_, mayBeGreater() || b.mayBeGreater(), mayBeSmaller() || b.mayBeSmaller());
    }
    QUORationalNumber operator-(const QUORationalNumber& b) const {
        return combined(b, value_ - b.value_, mayBeGreater() || b.mayBeSmaller(), mayBeSmaller() || b.mayBeGreater());
    }
    QUORationalNumber operator*(const QUORationalNumber& b) const;
    QUORationalNumber operator/(const QUORationalNumber& b) const;
    QUORationalNumber abs() const;
    QUORationalNumber maxWith(const QUORationalNumber& b) const;
    QUORationalNumber minWith(const QUORationalNumber& b) const;
    /// The result is never empty.
    QUORationalNumber roundTo(std::int32_t places, Rounding rounding) const;

    // Comparisons ignore the flags. All of them, `!=` too, are false if an operand is NaN.

    std::partial_ordering operator<=>(const QUORationalNumber& b) const { return value_ <=> b.value_; }
    bool operator==(const QUORationalNumber& b) const { return value_ == b.value_; }
    bool operator!=(const QUORationalNumber& b) const { return !isNaN() && !b.isNaN() && value_ != b.value_; }

private:
    struct Flags {
        bool notExistent = false;
        bool mayBeGreater = false;
        bool mayBeSmaller = false;
        bool empty = false;
    };

    /// The result of an operation on this number and `b`, which exists if both do and is empty if both are.
    QUORationalNumber combined(const QUORationalNumber& b, RationalNumber value, bool greater, bool smaller) const {
        if (value.isNaN()) [[unlikely]] {
            return QUORationalNumber(RationalNumber::NaN{});
        }
        return QUORationalNumber(std::move(value), isNotExistent() || b.isNotExistent(), greater, smaller,
                                 flags_.empty && b.flags_.empty);
    }

    /// The same for a product with `factor`, of which only the sign and the flags count.
    QUORationalNumber scaledBy(const QUORationalNumber& factor, RationalNumber value) const;

    Flags flags_;
    RationalNumber value_;
};

}  // namespace vestrarules_54_0
