/*
 * Checks numbers against the calendar and the clock and builds date-times from them. makeDate and
 * makeTime validate first and return not-a-date-time on failure, so the date library never gets
 * numbers it would throw for. The two-digit year depends on the current date.
 */
#include "rulesruntime/formal/date_time.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "util/german_time.h"

namespace vestrarules_54_0 {
namespace {

using boost::gregorian::gregorian_calendar;
using boost::posix_time::ptime;

constexpr int kFirstYear = 1400;
constexpr int kLastYear = 9999;
constexpr int kCentury = 100;

constexpr bool isWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

bool isValidDate(int day, int month, int year) {
    // The order matters: the month is known to be from 1 to 12 when getDaysInMonth runs.
    return isWithin(year, kFirstYear, kLastYear) && isWithin(month, 1, 12)
           && isWithin(day, 1, getDaysInMonth(month, year));
}

bool isValidTime(int hour, int minute, int second) {
    return isWithin(hour, 0, 23) && isWithin(minute, 0, 59) && isWithin(second, 0, 59);
}

int getDaysInMonth(int month, int year) {
    // The calendar repeats every 400 years, which brings any year into the range of the date library.
    const auto likeYear = static_cast<unsigned short>(2000 + year % 400);
    return gregorian_calendar::end_of_month_day(likeYear, static_cast<unsigned short>(month));
}

ptime makeDate(int day, int month, int year) {
    // The check also precedes the casts, which would wrap a negative number.
    if (!isValidDate(day, month, year)) {
        return makeNotADateTime();
    }
    return ptime(boost::gregorian::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                                        static_cast<unsigned short>(day)));
}

ptime makeTime(int hour, int minute, int second) {
    if (!isValidTime(hour, minute, second)) {
        return makeNotADateTime();
    }
    return makeDate(1, 1, kDefaultYear) + boost::posix_time::time_duration(hour, minute, second);
}

ptime combineDateTime(const ptime& date, const ptime& time) {
    if (date.is_special() || time.is_special()) {
        return makeNotADateTime();
    }
    return {date.date(), time.time_of_day()};
}

boost::gregorian::date endOfMonth(const boost::gregorian::date& date) {
    return date.end_of_month();
}

int getCurrentYear() {
    return tesk::util::todayLocal().year();
}

int expandTwoDigitYear(int yy) {
    const int currentYear = getCurrentYear();
    // In 2024, 24 gives 2024, while 25 gives 2025 and then 1925. Expects yy from 0 to 99.
    const int year = currentYear / kCentury * kCentury + yy;
    return year > currentYear ? year - kCentury : year;
}

}  // namespace vestrarules_54_0
