// A point in time as a rule sees it; `not_a_date_time` stands for no date.
// A plain value.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/values/quo_value.h"

namespace vestrarules_54_0 {

class QUODate final : public FlaggedValue {
public:
    static const QUODate undeterminedDate;
    static const QUODate notExistentDate;
    static const QUODate noDate;

    explicit QUODate(boost::posix_time::ptime value = {}, bool undetermined = false, bool notExistent = false)
        : FlaggedValue(undetermined, notExistent), value_(value) {}

    boost::posix_time::ptime getValue() const { return value_; }
    bool hasValue() const override { return !value_.is_not_a_date_time(); }

    QUODate withFlags(bool undetermined, bool notExistent) const { return QUODate(value_, undetermined, notExistent); }
    QUODate asUndetermined() const { return withFlags(true, isNotExistent()); }

    // An operand without a date is passed over, but its flags count.
    QUODate laterOf(const QUODate& other) const { return choose(other, value_ < other.value_); }
    QUODate earlierOf(const QUODate& other) const { return choose(other, other.value_ < value_); }

    // The date, then the flags. No date comes after all dates.
    bool operator==(const QUODate& other) const;
    bool operator<(const QUODate& other) const;

private:
    QUODate choose(const QUODate& other, bool otherWins) const;

    boost::posix_time::ptime value_;
};

}  // namespace vestrarules_54_0
