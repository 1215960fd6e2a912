/*
 * Converts a time of day between its fields and a count of milliseconds since midnight, adds to
 * it, and reads and prints it. The fields keep unchecked values; range rules apply when the count
 * is computed or turned back into fields. Addition goes through that count and `setFromMillis`,
 * which replaces all four fields at once.
 */
#include "util/simple_time.h"

#include "util/conversion.h"
#include "util/date_tokens.h"
#include "util/text.h"

namespace tesk::util {
namespace {

constexpr int kMillisPerSecond = 1000;

int withinRangeOrZero(int value, int limit) noexcept {
    return value >= 0 && value < limit ? value : 0;
}

// Hour 0 becomes 12 and 13 becomes 1; negative hours and those from 24 up come back unchanged.
int onTwelveHourClock(int hour) noexcept {
    if (hour == 0) {
        return 12;
    }
    return hour > 12 && hour < 24 ? hour - 12 : hour;
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(platform::localTime()) {}

SimpleTime::SimpleTime(const platform::LocalTime& time) noexcept
    : SimpleTime(time.hour, time.minute, time.second, time.millisecond) {}

int SimpleTime::secondsOfDay() const noexcept {
    return withinRangeOrZero(second_, 60) + 60 * withinRangeOrZero(minute_, 60) + 3600 * withinRangeOrZero(hour_, 24);
}

std::int64_t SimpleTime::millisOfDay() const noexcept {
    return std::int64_t{kMillisPerSecond} * secondsOfDay() + millisecond_;
}

void SimpleTime::setFromMillis(std::int64_t millisOfDay) noexcept {
    // The range test comes before the cast: a count within one day fits an int, a larger one might
    // not.
    const int millis = millisOfDay >= 0 && millisOfDay < kMillisPerDay ? static_cast<int>(millisOfDay) : 0;
    // 3,723,004 ms are 3723 s, which give 1 hour, 2 minutes, 3 seconds and 4 ms.
    const int seconds = millis / kMillisPerSecond;
    *this = SimpleTime(seconds / 3600, seconds / 60 % 60, seconds % 60, millis % kMillisPerSecond);
}

void SimpleTime::setFromSeconds(int secondsOfDay) noexcept {
    // Multiplies in 64 bits, so that a large number of seconds reaches the range test without
    // overflow.
    setFromMillis(std::int64_t{kMillisPerSecond} * secondsOfDay);
}

int SimpleTime::addTime(int hours, int minutes, int seconds, int milliseconds) noexcept {
    // 23:30 plus one hour is 88,200,000 ms, which leaves 00:30 and carries one day. An amount of
    // 25 hours counts as 0 hours.
    const std::int64_t sum = millisOfDay() + SimpleTime(hours, minutes, seconds, milliseconds).millisOfDay();
    setFromMillis(sum % kMillisPerDay);
    return static_cast<int>(sum / kMillisPerDay);
}

void SimpleTime::parse(std::string_view text) {
    // Parts come off the end, so the order is second, minute, hour. The fields are assigned after
    // all three conversions, which keeps the old time if one throws.
    const int second = toInt(utf8str::splitOffAfterLast(text, ":"));
    const int minute = toInt(utf8str::splitOffAfterLast(text, ":"));
    const int hour = toInt(utf8str::takeRight(text, 2));
    *this = SimpleTime(hour, minute, second, 0);
}

std::string SimpleTime::format(std::string_view layout) const {
    const std::string hour = padded(hour_, 2);
    const std::string clockHour = padded(onTwelveHourClock(hour_), 2);
    const std::string minute = padded(minute_, 2);
    const std::string second = padded(second_, 2);
    const std::string halfOfDay = hour_ >= 0 && hour_ < 12 ? "am" : "pm";
    return replaceTokens(layout, {
                                     {"%H", hour},
                                     {"%I", clockHour},
                                     {"%M", minute},
                                     {"%p", halfOfDay},
                                     {"%r", clockHour + ':' + minute + ':' + second + ' ' + halfOfDay},
                                     {"%R", hour + ':' + minute},
                                     {"%S", second},
                                     {"%T", hour + ':' + minute + ':' + second},
                                     {"%X", padded(millisecond_, 3)},
                                 });
}

}  // namespace tesk::util
