// A calendar date with a time of day, such as the time at which a declaration was transmitted.
// A plain value.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/simple_date.h"
#include "util/simple_time.h"

namespace tesk::util {

class TeskDate : public SimpleDate, public SimpleTime {
public:
    /// Now, in the machine's time zone.
    TeskDate();
    TeskDate(const SimpleDate& date, const SimpleTime& time) noexcept : SimpleDate(date), SimpleTime(time) {}
    /// Reads "dd.mm.yyyy" or "dd.mm.yyyy hh:mm:ss". Throws `boost::bad_lexical_cast` when a part is no integer.
    explicit TeskDate(std::string_view text);

    [[nodiscard]] std::int64_t millisCount() const noexcept { return SimpleDate::millisCount() + millisOfDay(); }

    /// Replaces %c by `toString`, then the tokens of the time, then those of the date.
    [[nodiscard]] std::string format(std::string_view layout) const;
    /// hh:mm:ss dd.mm.yyyy
    [[nodiscard]] std::string toString() const;

    bool operator==(const TeskDate& other) const noexcept { return millisCount() == other.millisCount(); }
    std::weak_ordering operator<=>(const TeskDate& other) const noexcept {
        return millisCount() <=> other.millisCount();
    }

private:
    /// Both halves come from one reading of the clock, so that they cannot straddle midnight.
    explicit TeskDate(const platform::LocalTime& time) noexcept : SimpleDate(time), SimpleTime(time) {}
};

/// Reads yyyyMMddHHmmss as far as the text follows that form; the fields after that are 0, and no range is checked.
/// Gives nothing only for a text that is empty or all white space.
[[nodiscard]] std::optional<TeskDate> parseCompactDateTime(std::string_view text);

}  // namespace tesk::util
