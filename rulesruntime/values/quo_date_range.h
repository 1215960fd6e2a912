// A period as a rule sees it; `not_a_date_time` stands for a missing start or end.
// A plain value.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/values/quo_value.h"

namespace vestrarules_54_0 {

class QUODateRange final : public FlaggedValue {
public:
    static const QUODateRange undeterminedRange;
    static const QUODateRange notExistentRange;
    static const QUODateRange noRange;

    QUODateRange() : QUODateRange({}, {}) {}
    QUODateRange(boost::posix_time::ptime start, boost::posix_time::ptime end, bool undetermined = false,
                 bool notExistent = false)
        : FlaggedValue(undetermined, notExistent), start_(start), end_(end) {}

    boost::posix_time::ptime getStart() const { return start_; }
    boost::posix_time::ptime getEnd() const { return end_; }
    bool hasValue() const override { return !start_.is_not_a_date_time() && !end_.is_not_a_date_time(); }

    QUODateRange withFlags(bool undetermined, bool notExistent) const {
        return {start_, end_, undetermined, notExistent};
    }
    QUODateRange asUndetermined() const { return withFlags(true, isNotExistent()); }

    // The start, the end, then the flags.
    bool operator==(const QUODateRange& other) const;
    bool operator<(const QUODateRange& other) const;

private:
    boost::posix_time::ptime start_;
    boost::posix_time::ptime end_;
};

}  // namespace vestrarules_54_0
