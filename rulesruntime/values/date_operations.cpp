/*
 * Moves dates by calendar units, counts complete units between dates and picks out single parts.
 * Years and months vary in length and are computed on a running count of months, while the other
 * units are multiples of clock ticks. completeUnits checks its estimate with the same add that
 * addToDate uses, so both follow one rule for month ends. The public functions sort out operands
 * without a date first, so the helpers work on real dates only.
 */
#include "rulesruntime/values/date_operations.h"

#include <algorithm>

namespace vestrarules_54_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_duration;

constexpr std::int64_t kMonthsPerYear = 12;
constexpr std::int64_t kFirstYear = 1400;
constexpr std::int64_t kLastYear = 9999;

/// For the units of fixed length.
std::int64_t ticksPer(DatePartCode unit) {
    const std::int64_t second = time_duration::ticks_per_second();
    switch (unit) {
        case DatePartCode::Days:
            return second * 60 * 60 * 24;
        case DatePartCode::Hours:
            return second * 60 * 60;
        case DatePartCode::Minutes:
            return second * 60;
        // Years and months must be handled before this call, since they would land here and count
        // as seconds.
        default:
            return second;
    }
}

/// Boost's own month arithmetic would wrap a distant year around into the calendar instead of refusing it.
ptime addMonths(ptime time, std::int64_t count) {
    const auto start = time.date().year_month_day();
    // Months are counted from year 0: 31 January 2023 plus 1 is 2023 * 12 + 0 + 1 = 24277, which
    // splits into year 2023 and month 2, where the day is capped at 28.
    const std::int64_t months = start.year * kMonthsPerYear + (start.month - 1) + count;
    // Must precede the casts below, as unsigned short could cut a distant year down to a plausible
    // one.
    if (months < kFirstYear * kMonthsPerYear || months >= (kLastYear + 1) * kMonthsPerYear) {
        throw boost::gregorian::bad_year();
    }
    const auto year = static_cast<unsigned short>(months / kMonthsPerYear);
    const auto month = static_cast<unsigned short>(months % kMonthsPerYear + 1);
    const auto lastDay = boost::gregorian::gregorian_calendar::end_of_month_day(year, month);
    return {{year, month, std::min<unsigned short>(start.day, lastDay)}, time.time_of_day()};
}

ptime addYears(ptime time, std::int64_t count) {
    const ptime result = addMonths(time, count * kMonthsPerYear);
    // 28 February 2023 plus one year is first 28 February 2024 and then moves to the 29th, because
    // the start was the last day of its month.
    return time.date() == time.date().end_of_month() ? ptime(result.date().end_of_month(), time.time_of_day()) : result;
}

ptime add(ptime time, std::int64_t count, DatePartCode unit) {
    if (unit == DatePartCode::Years) {
        return addYears(time, count);
    }
    if (unit == DatePartCode::Months) {
        return addMonths(time, count);
    }
    // Far beyond the calendar, yet short of what would overflow the count of ticks.
    const std::int64_t limit = 10'000'000 * ticksPer(DatePartCode::Days) / ticksPer(unit);
    // The limit is 10,000,000 in days and 240,000,000 in hours; with microsecond ticks the product
    // below stays within 8.64 * 10^17, which fits 64 bits.
    if (count < -limit || count > limit) {
        throw boost::gregorian::bad_year();
    }
    return time + time_duration(0, 0, 0, count * ticksPer(unit));
}

std::int64_t completeUnits(ptime earlier, ptime later, DatePartCode unit) {
    if (unit != DatePartCode::Years && unit != DatePartCode::Months) {
        return (later - earlier).ticks() / ticksPer(unit);
    }
    std::int64_t count = later.date().year() - earlier.date().year();
    if (unit == DatePartCode::Months) {
        count = count * kMonthsPerYear + later.date().month() - earlier.date().month();
    }
    // The difference of the calendar fields ignores day and time, so it can be one too high. From
    // 15 January to 14 March it is 2, but adding 2 months gives 15 March, so 1 is returned.
    return later < add(earlier, count, unit) ? count - 1 : count;
}

std::int64_t partOf(ptime time, DatePartCode unit) {
    switch (unit) {
        case DatePartCode::Years:
            return time.date().year();
        case DatePartCode::Months:
            return time.date().month();
        case DatePartCode::Days:
            return time.date().day();
        case DatePartCode::Hours:
            return time.time_of_day().hours();
        case DatePartCode::Minutes:
            return time.time_of_day().minutes();
        default:
            return time.time_of_day().seconds();
    }
}

}  // namespace

QUODate addToDate(const QUODate& date, const QUORationalNumber& count, DatePartCode unit) {
    if (date.isNotExistent() || count.isNotExistent()) {
        return QUODate::notExistentDate;
    }
    // A NaN count or a missing date gives no date rather than an error, and the undetermined flag
    // still carries over.
    const ptime result = date.hasValue() && !count.isNaN() ? add(date.getValue(), count.getInt(), unit) : ptime();
    return QUODate(result, date.isUndetermined() || count.isUndetermined());
}

QUORationalNumber dateDifference(const QUODate& first, const QUODate& second, DatePartCode unit) {
    if (first.isNotExistent() || second.isNotExistent()) {
        return QUORationalNumber::notExistentNumber;
    }
    std::int64_t count = 0;
    if (first.hasValue() && second.hasValue()) {
        const ptime from = first.getValue();
        const ptime to = second.getValue();
        // Counting starts at the earlier date either way, so swapping the operands changes only
        // the sign.
        count = to < from ? -completeUnits(to, from, unit) : completeUnits(from, to, unit);
    }
    const bool open = first.isUndetermined() || second.isUndetermined();
    return QUORationalNumber(count, false, open, open);
}

QUORationalNumber datePart(const QUODate& date, DatePartCode unit) {
    if (date.isNotExistent()) {
        return QUORationalNumber::notExistentNumber;
    }
    const bool open = date.isUndetermined();
    return QUORationalNumber(date.hasValue() ? partOf(date.getValue(), unit) : 0, false, open, open);
}

}  // namespace vestrarules_54_0
