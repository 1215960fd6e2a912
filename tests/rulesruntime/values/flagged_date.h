// Writes dates and periods with their flags for tables of cases: "2025-08-17 14:35:59 U" is undetermined, N is not
// existent, and "none" stands for no date. Pure functions.
#pragma once

#include <string>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rulesruntime/values/quo_date.h"
#include "rulesruntime/values/quo_date_range.h"

namespace vestrarules_54_0 {

inline QUODate at(boost::gregorian::date day, int hour = 0, int minute = 0, int second = 0) {
    return QUODate({day, boost::posix_time::time_duration(hour, minute, second)});
}

inline std::string describe(const boost::posix_time::ptime& time) {
    if (time.is_not_a_date_time()) {
        return "none";
    }
    std::string text = boost::posix_time::to_iso_extended_string(time);
    text[10] = ' ';
    return text;
}

inline std::string flagsOf(const FlaggedValue& value) {
    const std::string flags = std::string(value.isUndetermined() ? "U" : "") + (value.isNotExistent() ? "N" : "");
    return flags.empty() ? "" : " " + flags;
}

inline std::string describe(const QUODate& date) {
    return describe(date.getValue()) + flagsOf(date);
}

inline std::string describe(const QUODateRange& range) {
    return describe(range.getStart()) + " to " + describe(range.getEnd()) + flagsOf(range);
}

}  // namespace vestrarules_54_0
