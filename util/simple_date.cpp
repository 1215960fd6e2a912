/*
 * Turns a calendar date into day and millisecond counts and into text. dayOfYear feeds dayNumber,
 * which feeds millisCount, while format reads the fields directly. No function here refuses a
 * date, so the arithmetic has to cope with fields outside the calendar.
 */
#include "util/simple_date.h"

#include <algorithm>
#include <array>

#include "util/date_tokens.h"
#include "util/simple_time.h"

namespace tesk::util {
namespace {

/// Indexed by the number of months gone by, in a year that is no leap year.
constexpr std::array kDaysGoneBy = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool isLeapYear(int year) noexcept {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

}  // namespace

// Year, month and day come from one reading of the clock, so midnight cannot fall between them.
SimpleDate::SimpleDate() : SimpleDate(platform::localTime()) {}

SimpleDate::SimpleDate(const platform::LocalTime& time) noexcept : SimpleDate(time.year, time.month, time.day) {}

std::int64_t SimpleDate::dayOfYear() const noexcept {
    // Keeps the index within the table for months outside 1 to 12; month 13 counts the full 365
    // days.
    const auto monthsGoneBy = static_cast<std::size_t>(std::clamp(month_, 1, 13) - 1);
    const int leapDay = month_ > 2 && isLeapYear(year_) ? 1 : 0;
    return std::int64_t{day_} + kDaysGoneBy[monthsGoneBy] + leapDay;
}

std::int64_t SimpleDate::dayNumber() const noexcept {
    const std::int64_t yearsGoneBy = std::int64_t{year_} - 1;
    // Day 1 is 1 January of year 1. For 1 January 2000, 1999 * 365 + 499 - 19 + 4 + 1 gives
    // 730120.
    return yearsGoneBy * 365 + yearsGoneBy / 4 - yearsGoneBy / 100 + yearsGoneBy / 400 + dayOfYear();
}

std::int64_t SimpleDate::millisCount() const noexcept {
    // No year is refused, so the product is unsigned: for an absurd year it wraps and does not overflow.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(dayNumber()) * kMillisPerDay);
}

std::string SimpleDate::format(std::string_view layout) const {
    const std::string day = padded(day_, 2);
    const std::string month = padded(month_, 2);
    const std::string shortYear = padded(year_ % 100, 2);
    const std::string year = padded(year_, 4);
    // In these layouts %e is the month without padding, not the day.
    return replaceTokens(layout, {
                                     {"%C", padded(year_ / 100, 2)},
                                     {"%d", day},
                                     {"%D", day + '.' + month + '.' + shortYear},
                                     {"%e", std::to_string(month_)},
                                     {"%F", day + '.' + month + '.' + year},
                                     {"%m", month},
                                     {"%y", shortYear},
                                     {"%Y", year},
                                 });
}

}  // namespace tesk::util
