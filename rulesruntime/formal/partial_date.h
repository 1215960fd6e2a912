// Dates that are known in part: "00" leaves a day or month open, "0000" a year, and a pattern may lack parts
// altogether. Stateless functions; any thread may call them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/formal/datum_mit_muster.h"
#include "rulesruntime/formal/format_parameters.h"
#include "rulesruntime/formal/runtime_formal_error_enum.h"

namespace vestrarules_54_0 {

/// The bound of a period that a completed date stands for.
enum class Bereichsgrenze : std::int32_t { Anfang = 0, Ende = 1 };

constexpr Bereichsgrenze getBereichsgrenze(bool isAnfang) {
    return isAnfang ? Bereichsgrenze::Anfang : Bereichsgrenze::Ende;
}
constexpr std::int32_t getArt(Bereichsgrenze grenze) {
    return static_cast<std::int32_t>(grenze);
}

bool isDatumsteilOffen(const DatumMitMuster& dm, Datumsteil part);
bool isJahrOffen(const DatumMitMuster& dm);
/// Whether the text changed.
bool replaceIfOffen(DatumMitMuster& dm, Datumsteil part, std::string_view newText);

/// Puts values in the open parts with which any known parts form a date, and answers which parts these were.
std::vector<Datumsteil> fillOffeneTeile(DatumMitMuster& dm);
void restoreOffeneTeile(DatumMitMuster& dm, const std::vector<Datumsteil>& parts);

/// Fills an open month and day as the bound of the period. An open year stays.
void ergaenzeTeilbekanntesDatum(DatumMitMuster& dm, Bereichsgrenze grenze);
/// Adds month and day as the bound of the period where the pattern has none.
void completeMissingParts(DatumMitMuster& dm, Bereichsgrenze grenze);
std::string lastDayOfMonthText(const DatumMitMuster& dm);

/// What is wrong with the open parts, or `RuntimeFormalErrorEnum::None`. Throws `std::runtime_error` for an unknown
/// kind.
RuntimeFormalErrorEnum checkTeilbekanntesDatum(const DatumMitMuster& dm, Teilbekanntheit kind);

/// These two read a text in `year` unless it has its own, and answer not-a-date-time for parts that form no date.
boost::posix_time::ptime parseDatum(DatumMitMuster dm, int year);
boost::posix_time::ptime parseTeilbekanntesDatum(DatumMitMuster dm, Bereichsgrenze grenze, int year);

/// The moment by which a date is ordered: after all dates of its period that leave fewer parts open.
boost::posix_time::ptime toPeriodEnd(const DatumMitMuster& dm);
/// Answers -1, 0 or 1.
int compareTeilbekannteDaten(std::string_view pattern, std::string_view a, std::string_view b);

}  // namespace vestrarules_54_0
