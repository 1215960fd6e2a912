// A Gregorian calendar date that holds whatever values it is given and formats itself through placeholder tokens.
// A plain value.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/platform.h"

namespace tesk::util {

class SimpleDate {
public:
    /// Today, in the machine's time zone.
    SimpleDate();
    SimpleDate(int year, int month, int day) noexcept : year_(year), month_(month), day_(day) {}

    [[nodiscard]] int getYear() const noexcept { return year_; }
    [[nodiscard]] int getMonth() const noexcept { return month_; }
    [[nodiscard]] int getDay() const noexcept { return day_; }
    void setYear(int year) noexcept { year_ = year; }
    void setMonth(int month) noexcept { month_ = month; }
    void setDay(int day) noexcept { day_ = day; }

    [[nodiscard]] std::int64_t dayOfYear() const noexcept;
    /// 1 January of the year 1 is day 1.
    [[nodiscard]] std::int64_t dayNumber() const noexcept;
    /// The day number in milliseconds.
    [[nodiscard]] std::int64_t millisCount() const noexcept;

    /// Replaces %d, %m, %e (the month, not padded), %y, %Y, %C (century), %D (%d.%m.%y) and %F (%d.%m.%Y).
    [[nodiscard]] std::string format(std::string_view layout) const;
    /// dd.mm.yyyy
    [[nodiscard]] std::string toString() const { return format("%F"); }

    bool operator==(const SimpleDate& other) const noexcept { return dayNumber() == other.dayNumber(); }
    std::weak_ordering operator<=>(const SimpleDate& other) const noexcept { return dayNumber() <=> other.dayNumber(); }

protected:
    explicit SimpleDate(const platform::LocalTime& time) noexcept;

private:
    int year_;
    int month_;
    int day_;
};

}  // namespace tesk::util
