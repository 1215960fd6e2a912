// A time of day that holds whatever values it is given and formats itself through placeholder tokens.
// A plain value.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/platform.h"

namespace tesk::util {

inline constexpr std::int64_t kMillisPerDay = 86'400'000;

class SimpleTime {
public:
    /// The time now, in the machine's time zone.
    SimpleTime();
    SimpleTime(int hour, int minute, int second, int millisecond) noexcept
        : hour_(hour), minute_(minute), second_(second), millisecond_(millisecond) {}

    [[nodiscard]] int getHour() const noexcept { return hour_; }
    [[nodiscard]] int getMinute() const noexcept { return minute_; }
    [[nodiscard]] int getSecond() const noexcept { return second_; }
    [[nodiscard]] int getMillisecond() const noexcept { return millisecond_; }
    void setHour(int hour) noexcept { hour_ = hour; }
    void setMinute(int minute) noexcept { minute_ = minute; }
    void setSecond(int second) noexcept { second_ = second; }
    void setMillisecond(int millisecond) noexcept { millisecond_ = millisecond; }

    /// An hour, minute or second outside its range counts as 0.
    [[nodiscard]] int secondsOfDay() const noexcept;
    [[nodiscard]] std::int64_t millisOfDay() const noexcept;

    /// A value outside the day gives midnight.
    void setFromMillis(std::int64_t millisOfDay) noexcept;
    void setFromSeconds(int secondsOfDay) noexcept;

    /// Adds an amount that counts like a time of day, and returns the number of days carried over.
    int addTime(int hours, int minutes, int seconds, int milliseconds) noexcept;

    /// Reads hh:mm:ss. Throws `boost::bad_lexical_cast`, and changes nothing, when a part is no integer.
    void parse(std::string_view text);

    /// Replaces %H, %I (hour of the 12-hour clock), %M, %S, %X (millisecond), %p (am or pm), %R (%H:%M),
    /// %T (%H:%M:%S) and %r (%I:%M:%S %p).
    [[nodiscard]] std::string format(std::string_view layout) const;
    /// hh:mm:ss
    [[nodiscard]] std::string toString() const { return format("%T"); }

    bool operator==(const SimpleTime& other) const noexcept { return millisOfDay() == other.millisOfDay(); }
    std::weak_ordering operator<=>(const SimpleTime& other) const noexcept {
        return millisOfDay() <=> other.millisOfDay();
    }

protected:
    explicit SimpleTime(const platform::LocalTime& time) noexcept;

private:
    int hour_;
    int minute_;
    int second_;
    int millisecond_;
};

}  // namespace tesk::util
