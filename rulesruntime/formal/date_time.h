// Date-times from numbers. Not-a-date-time stands for the absence of a date; the calendar spans the years 1400 to 9999.
// Stateless functions that never throw; any thread may call them.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

namespace vestrarules_54_0 {

/// The year of a date or time that names none. It is no leap year.
inline constexpr int kDefaultYear = 1970;

inline boost::posix_time::ptime makeNotADateTime() {
    return {boost::date_time::not_a_date_time};
}

/// Whether the three numbers name a day of the calendar.
bool isValidDate(int day, int month, int year);
bool isValidTime(int hour, int minute, int second);
/// For a month from 1 to 12.
int getDaysInMonth(int month, int year);

/// The start of the day; not-a-date-time if there is no such day.
boost::posix_time::ptime makeDate(int day, int month, int year);
/// The time on 1 January 1970; not-a-date-time if there is no such time.
boost::posix_time::ptime makeTime(int hour, int minute, int second);
/// The day of the first at the time of the second; not-a-date-time if either is a special value.
boost::posix_time::ptime combineDateTime(const boost::posix_time::ptime& date, const boost::posix_time::ptime& time);
boost::gregorian::date endOfMonth(const boost::gregorian::date& date);

/// In German local time.
int getCurrentYear();
/// The latest year with these last two digits that is not in the future.
int expandTwoDigitYear(int yy);

}  // namespace vestrarules_54_0
