// Combiners fold the values of many field occurrences into one: a sum, an extreme, the first value, a count.
// A combiner lives on its caller's stack for one operation.
#pragma once

#include <algorithm>
#include <set>

#include "rulesruntime/values/quo_date.h"
#include "rulesruntime/values/quo_date_range.h"
#include "rulesruntime/values/quo_rational_number.h"
#include "rulesruntime/values/quo_string.h"

namespace vestrarules_54_0 {

/// A `format` is that of the field concerned, and may be null.
template <class Value, class Result>
class Combiner {
public:
    virtual ~Combiner() = default;

    /// What the whole operation answers once it meets an occurrence that cannot be resolved.
    virtual Result notExistentValue() const = 0;
    /// `incomplete` says that a filter chose the occurrences, so that other data might have given other ones.
    virtual Result getResult(bool incomplete) const = 0;
    virtual void add(const Value& value, const IFormatDefinition* format, bool fromField) = 0;
    /// For an empty occurrence, and for the part of a range that lies beyond the data.
    virtual void addEmpty(const IFormatDefinition* format) = 0;
};

// Folds numbers and remembers beside them whether empty occurrences leave the result open upwards
// or downwards. Subclasses supply the fold and the answers for an empty occurrence.
class NumberCombiner : public Combiner<QUORationalNumber, QUORationalNumber> {
public:
    // Being nested, these classes may read the private `nothingAdded_`, which the first value and
    // the extremes need in `combine`.
    class FirstValueCombinerNumber;
    class MaxWertCombiner;
    class MinWertCombiner;
    class SummeCombiner;

    QUORationalNumber notExistentValue() const final { return QUORationalNumber::notExistentNumber; }

    QUORationalNumber getResult(bool incomplete) const final {
        if (!incomplete && !emptyAdded_) {
            return current_;
        }
        const bool open = incomplete || nothingAdded_;
        // The last two arguments say whether the number may be greater or smaller. The maximum of
        // 5, 8 and an empty occurrence is 8 and may be greater; the minimum is 5 and may be
        // smaller. With a filter, or with nothing but empty occurrences, both directions are open.
        return QUORationalNumber(current_.getValue(), false, open || emptyMayBeGreater(), open || emptyMayBeNegative_);
    }

    void add(const QUORationalNumber& value, const IFormatDefinition* format, bool fromField) final {
        // A field's zero that is not existent or undetermined counts as an empty occurrence. A
        // value in the same state that does not come from a field goes into the fold.
        if (fromField && (value.isNotExistent() || value.isUndetermined()) && value.getValue().isZero()) {
            addEmpty(format);
        } else {
            // `combine` must run before the flag is cleared, since the flag tells it that
            // `current_` is still the starting number and not an input.
            current_ = combine(current_, value);
            nothingAdded_ = false;
        }
    }

    void addEmpty(const IFormatDefinition* format) final {
        emptyAdded_ = true;
        // Asked again for further empty occurrences, as the answer may depend on the format of the
        // field; one yes holds to the end.
        emptyMayBeNegative_ = emptyMayBeNegative_ || emptyMayBeSmaller(format);
    }

private:
    virtual QUORationalNumber combine(const QUORationalNumber& current, const QUORationalNumber& value) const = 0;
    // Whether filling in an empty occurrence could raise or lower the result.
    virtual bool emptyMayBeGreater() const = 0;
    virtual bool emptyMayBeSmaller(const IFormatDefinition* format) const = 0;

    bool emptyAdded_ = false;
    bool emptyMayBeNegative_ = false;
    bool nothingAdded_ = true;
    QUORationalNumber current_;
};

// An empty occurrence after the first value changes nothing: without a filter, 5 followed by an
// empty one gives 5 with neither direction open.
class NumberCombiner::FirstValueCombinerNumber final : public NumberCombiner {
    QUORationalNumber combine(const QUORationalNumber& current, const QUORationalNumber& value) const override {
        return nothingAdded_ ? value : current;
    }
    bool emptyMayBeGreater() const override { return nothingAdded_ && emptyAdded_; }
    bool emptyMayBeSmaller(const IFormatDefinition* /*format*/) const override { return emptyMayBeGreater(); }
};

class NumberCombiner::MaxWertCombiner final : public NumberCombiner {
    QUORationalNumber combine(const QUORationalNumber& current, const QUORationalNumber& value) const override {
        // The first value replaces the starting number, so the maximum of -5 and -3 is -3 whatever
        // the fold started with.
        return nothingAdded_ ? value : current.maxWith(value);
    }
    bool emptyMayBeGreater() const override { return true; }
    bool emptyMayBeSmaller(const IFormatDefinition* /*format*/) const override { return false; }
};

class NumberCombiner::MinWertCombiner final : public NumberCombiner {
    QUORationalNumber combine(const QUORationalNumber& current, const QUORationalNumber& value) const override {
        return nothingAdded_ ? value : current.minWith(value);
    }
    bool emptyMayBeGreater() const override { return false; }
    bool emptyMayBeSmaller(const IFormatDefinition* /*format*/) const override { return true; }
};

class NumberCombiner::SummeCombiner final : public NumberCombiner {
    QUORationalNumber combine(const QUORationalNumber& current, const QUORationalNumber& value) const override {
        return current + value;
    }
    bool emptyMayBeGreater() const override { return true; }
    bool emptyMayBeSmaller(const IFormatDefinition* format) const override {
        // An empty occurrence may stand for a positive amount, so the sum can be greater; it can
        // be smaller only if an empty field of this format can. 10, 20 and an empty occurrence
        // give 30, open upwards at least.
        return QUORationalNumber::emptyField(format).mayBeSmaller();
    }
};

// Dates have no open direction: one empty occurrence or a filter makes the whole result
// undetermined. The fold starts from a default date, which `laterOf` and `earlierOf` meet together
// with the first value.
class DateCombiner : public Combiner<QUODate, QUODate> {
public:
    class MaxValueCombiner;
    class MinValueCombiner;

    QUODate notExistentValue() const final { return QUODate::notExistentDate; }
    QUODate getResult(bool incomplete) const final {
        return incomplete || incomplete_ ? current_.asUndetermined() : current_;
    }
    void add(const QUODate& value, const IFormatDefinition* /*format*/, bool /*fromField*/) final {
        current_ = combine(current_, value);
    }
    void addEmpty(const IFormatDefinition* /*format*/) final { incomplete_ = true; }

private:
    virtual QUODate combine(const QUODate& current, const QUODate& value) const = 0;

    QUODate current_;
    bool incomplete_ = false;
};

class DateCombiner::MaxValueCombiner final : public DateCombiner {
    QUODate combine(const QUODate& current, const QUODate& value) const override { return current.laterOf(value); }
};

class DateCombiner::MinValueCombiner final : public DateCombiner {
    QUODate combine(const QUODate& current, const QUODate& value) const override { return current.earlierOf(value); }
};

/// The first date or date range. What precedes it leaves its flags on the result.
template <class Dated>
class FirstDatedValueCombiner final : public Combiner<Dated, Dated> {
public:
    Dated notExistentValue() const override { return Dated().withFlags(false, true); }

    Dated getResult(bool incomplete) const override {
        // A not existent value met before the first date outweighs the date that follows it.
        if (notExistentSeen_) {
            return notExistentValue();
        }
        // Empty occurrences count only if no date was found. An empty one before 1 May leaves no
        // flag on 1 May, while an undetermined value before it does.
        return first_.withFlags(undeterminedSeen_ || incomplete || (emptyAdded_ && !first_.hasValue()), false);
    }

    void add(const Dated& value, const IFormatDefinition* /*format*/, bool /*fromField*/) override {
        if (first_.hasValue()) {
            return;
        }
        // The flags are gathered before the value is tested, so those of the first date itself
        // count as well. Values after it have no effect.
        undeterminedSeen_ = undeterminedSeen_ || value.isUndetermined();
        notExistentSeen_ = notExistentSeen_ || value.isNotExistent();
        if (value.hasValue()) {
            first_ = value;
        }
    }

    void addEmpty(const IFormatDefinition* /*format*/) override { emptyAdded_ = true; }

private:
    Dated first_;
    bool undeterminedSeen_ = false;
    bool notExistentSeen_ = false;
    bool emptyAdded_ = false;
};

using FirstValueCombinerDate = FirstDatedValueCombiner<QUODate>;
using FirstValueCombinerDateRange = FirstDatedValueCombiner<QUODateRange>;

// Neither empty occurrences nor a filter show in the result. If no occurrence has a value, the
// undetermined string from the start is the answer.
class FirstValueCombinerString final : public Combiner<QUOString, QUOString> {
public:
    QUOString notExistentValue() const override { return QUOString::notExistentString; }
    QUOString getResult(bool /*incomplete*/) const override { return first_; }
    void add(const QUOString& value, const IFormatDefinition* /*format*/, bool /*fromField*/) override {
        if (!first_.hasValue() && value.hasValue()) {
            first_ = value;
        }
    }
    void addEmpty(const IFormatDefinition* /*format*/) override {}

private:
    QUOString first_ = QUOString::undeterminedString;
};

template <class Value>
class NumberOfDifferentValuesCombiner final : public Combiner<Value, QUORationalNumber> {
public:
    QUORationalNumber notExistentValue() const override { return QUORationalNumber::notExistentNumber; }

    QUORationalNumber getResult(bool incomplete) const override {
        // Only stored values are asked; one without a value went to `addEmpty` and merely leaves
        // the count open upwards.
        const bool notExistent = std::ranges::any_of(values_, &Value::isNotExistent);
        const bool open = incomplete || std::ranges::any_of(values_, &Value::isUndetermined);
        // The values 3, 5, 3 and an empty occurrence count as 2, perhaps more but not fewer. An
        // undetermined value may turn out equal to another one, so it opens both directions.
        return QUORationalNumber(std::ssize(values_), notExistent, open || incomplete_, open);
    }

    void add(const Value& value, const IFormatDefinition* format, bool /*fromField*/) override {
        if (value.hasValue()) {
            values_.insert(value);
        } else {
            addEmpty(format);
        }
    }

    void addEmpty(const IFormatDefinition* /*format*/) override { incomplete_ = true; }

private:
    std::set<Value> values_;
    bool incomplete_ = false;
};

}  // namespace vestrarules_54_0
