// The words in which rules are written: references to fields, the conditions over them, and numbers, texts and dates.
// Terms are immutable descriptions that know no form and no data. They are cheap to copy, and threads may share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "rulesruntime/meta/field_key.h"

namespace vestrarules_54_0 {

class QUODate;
class QUORationalNumber;

namespace notation {

template <class Value>
class Formula;

template <class Value>
class Term {
public:
    Term() = default;
    explicit Term(std::shared_ptr<const Formula<Value>> formula) : formula_(std::move(formula)) {}

    explicit operator bool() const { return formula_ != nullptr; }
    const Formula<Value>& formula() const { return *formula_; }

private:
    std::shared_ptr<const Formula<Value>> formula_;
};

/// A field is given, empty or rejected, so there is no negation: "empty" is not "not given". No test of a rejected
/// field holds, nor does a comparison with anything computed from it.
using Condition = Term<bool>;
/// Exact. An empty field counts as 0.
using Number = Term<QUORationalNumber>;
/// No comparison with an empty text or date holds, not even `!=`.
using Text = Term<std::string_view>;
using Date = Term<QUODate>;

// References. The texts in them are literals. Unless a reference says otherwise, it means the occurrence that the rule
// has reached: the same row, and the same instance of the annex or that of the same partner.

struct Reference {
    enum class Rows { Current, First, All };

    Reference(FieldKey field) : key(field) {}  // NOLINT(*-explicit-*): a key is the plainest reference
    explicit Reference(std::string_view path) : groupPath(path) {}

    FieldKey key;
    std::string_view groupPath;
    Rows rows = Rows::Current;
    std::string_view mapping;
    Condition rowFilter;
};

/// The field in every row of its list.
Reference allRows(FieldKey field);
/// The field in those rows in which the condition holds.
Reference rowsWhere(FieldKey field, Condition condition);
Reference firstRow(FieldKey field);
/// A group is given when any value is stored below it.
Reference group(std::string_view path);
/// What the field's code list says about its code under a category.
Reference mapped(FieldKey field, std::string_view category);

/// A list of references, made from any mix of keys, references and other lists.
class Fields {
public:
    template <class... Members>
    Fields(const Members&... members) {  // NOLINT(*-explicit-*): lists are written as {a, b, c}
        reserve(sizeof...(members));
        (add(members), ...);
    }

    void add(const Reference& reference);
    void add(FieldKey key) { add(Reference(key)); }
    void add(std::span<const FieldKey> keys);
    void add(const Fields& more);

    const std::vector<Reference>& references() const { return references_; }

private:
    void reserve(std::size_t count);

    std::vector<Reference> references_;
};

// Conditions. `&&` and `||` evaluate from left to right and stop as soon as the outcome is known.

/// `b` may be a condition that was never set, such as the gate of a rule that has none. It then adds no test.
Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);

Condition isAnyGiven(Fields fields);
Condition areAllGiven(Fields fields);
Condition areAllEmpty(Fields fields);
Condition isAnyEmpty(Fields fields);
/// Some are given and some are empty.
Condition isPartlyGiven(Fields fields);

// clang-format off
template <class... Members> Condition isAnyGiven(const Members&... members) { return isAnyGiven(Fields(members...)); }
template <class... Members> Condition areAllGiven(const Members&... members) { return areAllGiven(Fields(members...)); }
template <class... Members> Condition areAllEmpty(const Members&... members) { return areAllEmpty(Fields(members...)); }
template <class... Members> Condition isAnyEmpty(const Members&... members) { return isAnyEmpty(Fields(members...)); }
template <class... Members> Condition isPartlyGiven(const Members&... members) { return isPartlyGiven(Fields(members...)); }
// clang-format on

/// Neither holds for a field without a value.
Condition isValueIn(Reference field, std::initializer_list<std::string_view> values);
Condition isValueNotIn(Reference field, std::initializer_list<std::string_view> values);

/// Another instance of the field's group has the same value.
Condition isNotUnique(FieldKey field);

/// The annex, named by its path, holds a value; of a repeated annex, the instance that the rule has reached.
Condition exists(std::string_view annex);
Condition isAbsent(std::string_view annex);

/// The application answers its condition of this name with yes.
Condition applicationConfirms(std::string_view condition, FieldKey field);

// Numbers.

/// An exact decimal constant: 2050_n, 0.19_n.
Number operator""_n(const char* digits);
Number number(Reference field);
Number sum(Fields fields);
template <class... Members>
Number sum(const Members&... members) {
    return sum(Fields(members...));
}
/// The number that the first characters of a text spell, or 0.
Number leadingDigits(FieldKey field, std::size_t count);
Number instanceCount(std::string_view annex);
Number taxYear();

Number operator+(Number a, Number b);
Number operator-(Number a, Number b);
Number operator*(Number a, Number b);
Number operator/(Number a, Number b);
Number max(Number a, Number b);
Number min(Number a, Number b);
/// To the cent, towards plus and towards minus infinity.
Number roundUpToCents(Number amount);
Number roundDownToCents(Number amount);

Condition operator==(Number a, Number b);
Condition operator!=(Number a, Number b);
Condition operator<(Number a, Number b);
Condition operator<=(Number a, Number b);
Condition operator>(Number a, Number b);
Condition operator>=(Number a, Number b);

// Texts.

Text text(Reference field);

Condition operator==(Text a, Text b);
Condition operator!=(Text a, Text b);
Condition operator==(Text a, std::string_view literal);
Condition operator!=(Text a, std::string_view literal);

// Dates.

Date date(Reference field);
Date today();
Date startOfTaxYear();
/// 0 for an empty field.
Number year(Date of);
Number month(Date of);
Number day(Date of);

Condition operator<(Date a, Date b);
Condition operator>(Date a, Date b);

}  // namespace notation
}  // namespace vestrarules_54_0
