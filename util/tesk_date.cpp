/*
 * Joins a date and a time of day into one value and reads it from two text forms. The dotted form
 * is cut at the first space, the date going to `parseDate` and the rest to the inherited `parse`.
 */
#include "util/tesk_date.h"

#include <cstdio>

#include "util/conversion.h"
#include "util/platform.h"
#include "util/text.h"

namespace tesk::util {
namespace {

// Each `nextToken` call shortens the text, so day and month must be read in this order; what
// remains is the year.
SimpleDate parseDate(std::string_view text) {
    const int day = toInt(utf8str::nextToken(text, "."));
    const int month = toInt(utf8str::nextToken(text, "."));
    return {toInt(text), month, day};
}

}  // namespace

TeskDate::TeskDate() : TeskDate(platform::localTime()) {}

TeskDate::TeskDate(std::string_view text)
    : SimpleDate(parseDate(utf8str::substringBefore(text, " "))), SimpleTime(0, 0, 0, 0) {
    // Without a time part, the midnight set above stays.
    if (const std::string_view time = utf8str::splitOnce(" ", text).after; !time.empty()) {
        parse(time);
    }
}

std::string TeskDate::format(std::string_view layout) const {
    return SimpleDate::format(SimpleTime::format(utf8str::replaceAll(layout, "%c", toString())));
}

std::string TeskDate::toString() const {
    return SimpleTime::toString() + ' ' + SimpleDate::toString();
}

std::optional<TeskDate> parseCompactDateTime(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // `sscanf` needs a terminated string, hence the copy. A first field that does not match
    // returns 0 rather than EOF, so "abc" gives a value whose fields are all 0.
    if (std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second)
        == EOF) {
        return std::nullopt;
    }
    return TeskDate({year, month, day}, {hour, minute, second, 0});
}

}  // namespace tesk::util
