// Reading and writing dates by a pattern of "dd", "d", "MM", "M", "yyyy", "HH", "mm", "ss", "'T'" and separators.
// Stateless functions; any thread may call them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/formal/datum_mit_muster.h"

namespace vestrarules_54_0 {

class FullMatchPattern;

/// The numbers of a date text, as far as its pattern has them. All are missing when the text does not fit.
struct DatumParts {
    bool operator==(const DatumParts&) const = default;
    bool empty() const { return *this == DatumParts{}; }

    std::optional<std::uint16_t> day;
    std::optional<std::uint16_t> month;
    std::optional<std::uint16_t> year;
    std::optional<std::uint16_t> hour;
    std::optional<std::uint16_t> minute;
    std::optional<std::uint16_t> second;
};

/// The letter of each part of the pattern, in the pattern's order.
std::string getDatumPartLetters(std::string_view pattern);
std::string getDatumSeparators(std::string_view pattern);
/// The pattern as an expression with a group for each element and one for any character in each separator's place.
FullMatchPattern buildDatumRegex(std::string_view pattern);

/// The numbers of the text in their order; none when the text does not fit.
std::vector<std::uint16_t> extractDatumValues(std::string_view text, std::string_view pattern);
DatumParts parseDatumParts(std::string_view text, std::string_view pattern);
bool hasDatumParts(const DatumMitMuster& dm);
/// Whether each part lies in its range. Without a year, February has 28 days.
bool areDatumPartsValid(const DatumParts& parts);
/// Missing parts are those of 1 January 1970, 00:00:00. Throws `std::out_of_range` for parts that form no date.
boost::posix_time::ptime buildDateTime(const DatumParts& parts);

/// Nothing when the text does not fit or a part is out of range.
std::optional<boost::posix_time::ptime> tryParseDatumText(const DatumMitMuster& dm);
/// Throws `std::runtime_error` when the text does not fit or a part is out of range.
boost::posix_time::ptime parseDatumTextStrict(const DatumMitMuster& dm);
/// For texts that were validated before: `buildDateTime` of whatever parts there are.
boost::posix_time::ptime parseDatumText(const DatumMitMuster& dm);

/// Writes day and month with two digits, whatever their elements.
std::string formatDatum(const boost::posix_time::ptime& dateTime, std::string_view pattern);

/// Makes the leading zeros of day and month optional, or required.
std::string shortenDatumMuster(std::string_view pattern);
std::string lengthenDatumMuster(std::string_view pattern);
constexpr std::string_view getMonatToken(bool single) {
    return single ? "M" : "MM";
}
constexpr std::string_view getTagToken(bool single) {
    return single ? "d" : "dd";
}
/// The length of the pattern without its quotes.
std::int32_t getDatumMusterLength(std::string_view pattern);

/// Whether the digits in the places of "dd", "MM" and "yyyy" or "yy" form a date. Other places are not looked at.
bool isValidDateText(std::string_view text, std::string_view pattern);

}  // namespace vestrarules_54_0
