/*
 * Handles dates whose day, month or year is left open in the text or is absent from the pattern.
 * One group of functions checks which parts may stay open, a second fills such parts in or
 * restores them, and a third parses the result or orders two dates. Text and pattern travel
 * together and must change together. Wherever a last day of the month is needed, year and month
 * have to be settled first.
 */
#include "rulesruntime/formal/partial_date.h"

#include <exception>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rulesruntime/formal/date_pattern.h"
#include "rulesruntime/formal/date_time.h"
#include "util/concat.h"

namespace vestrarules_54_0 {
namespace {

using boost::posix_time::ptime;

constexpr std::string_view kFirst = "01";
/// A leap year, so that the 29th of February of an open year is a date.
constexpr std::string_view kStandInYear = "2000";
/// Orders an open year after every year that a return can name.
constexpr std::uint16_t kOpenYear = 4000;
constexpr std::uint16_t kDecember = 12;

constexpr std::string_view getDefaultMonth(Bereichsgrenze grenze) {
    return grenze == Bereichsgrenze::Anfang ? kFirst : "12";
}

/// How a text writes its day or month. A single "0" is neither a value nor the way to leave the part open.
enum class Written { Known, Open, SingleZero };

// The single zero is tested first, so it is never taken for an open part.
Written classify(const DatumMitMuster& dm, Datumsteil part) {
    if (extractDatumsteil(dm, part) == "0") {
        return Written::SingleZero;
    }
    return isDatumsteilOffen(dm, part) ? Written::Open : Written::Known;
}

// An open day passes without a fault; the month and the year must both be known.
RuntimeFormalErrorEnum checkTagOptional(Written day, Written month, bool yearOpen) {
    if (day == Written::SingleZero) {
        return RuntimeFormalErrorEnum::TagNull;
    }
    if (month != Written::Known) {
        return month == Written::Open ? RuntimeFormalErrorEnum::MonatOffenUnzulaessig
                                      : RuntimeFormalErrorEnum::MonatNullUnzulaessig;
    }
    return yearOpen ? RuntimeFormalErrorEnum::JahrOffenUnzulaessig : RuntimeFormalErrorEnum::None;
}

RuntimeFormalErrorEnum checkMonatOptional(Written day, Written month, bool yearOpen) {
    if (day == Written::SingleZero) {
        return month == Written::Open ? RuntimeFormalErrorEnum::TagNullBeiOffenemMonat
                                      : RuntimeFormalErrorEnum::TagNull;
    }
    if (month == Written::SingleZero) {
        return day == Written::Open ? RuntimeFormalErrorEnum::MonatNullBeiOffenemTag
                                    : RuntimeFormalErrorEnum::MonatNullBeiBekanntemTag;
    }
    // The day is known or open by now, as a single zero has already returned. An open month
    // therefore demands an open day.
    if (month == Written::Open && day != Written::Open) {
        return RuntimeFormalErrorEnum::TagTrotzOffenemMonat;
    }
    return yearOpen ? RuntimeFormalErrorEnum::JahrOffenUnzulaessig : RuntimeFormalErrorEnum::None;
}

RuntimeFormalErrorEnum checkJahrOptional(Written day, Written month, bool yearOpen) {
    // An open year admits no known day or month beside it. Single zeros pass this test and get
    // their own messages below.
    if (yearOpen && (day == Written::Known || month == Written::Known)) {
        return RuntimeFormalErrorEnum::AngabeTrotzOffenemJahr;
    }
    if (month == Written::SingleZero && day == Written::SingleZero) {
        return RuntimeFormalErrorEnum::TagNullBeiOffenemMonat;
    }
    if (month == Written::SingleZero && yearOpen) {
        return RuntimeFormalErrorEnum::MonatNullBeiOffenemJahr;
    }
    // The year is passed as known, because an open one is allowed here and would otherwise be
    // reported. The rules for day and month stay the same.
    return checkMonatOptional(day, month, false);
}

}  // namespace

bool isDatumsteilOffen(const DatumMitMuster& dm, Datumsteil part) {
    return extractDatumsteil(dm, part) == getNullText(part);
}

bool isJahrOffen(const DatumMitMuster& dm) {
    return isDatumsteilOffen(dm, Datumsteil::Jahr);
}

// True only if the part was open and has been replaced, so callers can tell their own filling from
// a value that was there before.
bool replaceIfOffen(DatumMitMuster& dm, Datumsteil part, std::string_view newText) {
    return isDatumsteilOffen(dm, part) && replaceDatumsteil(dm, part, newText);
}

// Makes the text a complete date: 01 exists in every month, and 01 is also the month. The returned
// list belongs to this text and is what `restoreOffeneTeile` needs to undo the filling.
std::vector<Datumsteil> fillOffeneTeile(DatumMitMuster& dm) {
    std::vector<Datumsteil> filled;
    for (const Datumsteil part : {Datumsteil::Tag, Datumsteil::Monat, Datumsteil::Jahr}) {
        if (replaceIfOffen(dm, part, part == Datumsteil::Jahr ? kStandInYear : kFirst)) {
            filled.push_back(part);
        }
    }
    return filled;
}

void restoreOffeneTeile(DatumMitMuster& dm, const std::vector<Datumsteil>& parts) {
    for (const Datumsteil part : parts) {
        replaceDatumsteil(dm, part, getNullText(part));
    }
}

void ergaenzeTeilbekanntesDatum(DatumMitMuster& dm, Bereichsgrenze grenze) {
    // The month comes first because the last day depends on it. For the end of a range, an open
    // day and month become 31 December. An open year is left alone.
    replaceIfOffen(dm, Datumsteil::Monat, getDefaultMonth(grenze));
    // The day is set to 01 first so that the text can be parsed for its last day. An open day in
    // February 2024 becomes 01 and then 29 at the end of a range.
    if (replaceIfOffen(dm, Datumsteil::Tag, kFirst) && grenze == Bereichsgrenze::Ende) {
        replaceDatumsteil(dm, Datumsteil::Tag, lastDayOfMonthText(dm));
    }
}

// Adds parts that the pattern lacks, whereas `ergaenzeTeilbekanntesDatum` fills parts that are
// present but open. As the end of a range, "02.2024" with "MM.yyyy" becomes "01.02.2024" and then
// "29.02.2024", with "dd.MM.yyyy" as its pattern.
void completeMissingParts(DatumMitMuster& dm, Bereichsgrenze grenze) {
    if (containsDatumsteil(dm.pattern, Datumsteil::Stunde)) {
        return;
    }
    const std::string separator = getFirstSeparator(dm.pattern);
    const auto prepend = [&](std::string_view element, std::string_view value) {
        dm.pattern = tesk::util::concat(element, separator, dm.pattern);
        dm.text = tesk::util::concat(value, separator, dm.text);
    };
    if (!containsDatumsteil(dm.pattern, Datumsteil::Monat)) {
        prepend("MM", getDefaultMonth(grenze));
    }
    if (!containsDatumsteil(dm.pattern, Datumsteil::Tag)) {
        prepend("dd", kFirst);
        if (grenze == Bereichsgrenze::Ende) {
            replaceDatumsteil(dm, Datumsteil::Tag, lastDayOfMonthText(dm));
        }
    }
}

// Needs a text that already parses as a date. The result is 28 to 31, so it has two digits without
// padding.
std::string lastDayOfMonthText(const DatumMitMuster& dm) {
    return std::to_string(endOfMonth(parseDatumText(dm).date()).day().as_number());
}

RuntimeFormalErrorEnum checkTeilbekanntesDatum(const DatumMitMuster& dm, Teilbekanntheit kind) {
    const Written day = classify(dm, Datumsteil::Tag);
    const Written month = classify(dm, Datumsteil::Monat);
    switch (kind) {
        // Open parts are not reported for this kind; the caller gets no fault whatever the text
        // holds.
        case Teilbekanntheit::Bekannt:
            return RuntimeFormalErrorEnum::None;
        case Teilbekanntheit::TagOptional:
            return checkTagOptional(day, month, isJahrOffen(dm));
        case Teilbekanntheit::MonatOptional:
            return checkMonatOptional(day, month, isJahrOffen(dm));
        case Teilbekanntheit::JahrOptional:
            return checkJahrOptional(day, month, isJahrOffen(dm));
    }
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(kind)));
}

// Works on its own copy, so the added year does not reach the caller. Any standard exception, also
// one from adding the year, becomes the value for no date, which callers must test for.
ptime parseDatum(DatumMitMuster dm, int year) {
    try {
        appendYear(dm, year);
        return parseDatumText(dm);
    } catch (const std::exception&) {
        return makeNotADateTime();
    }
}

ptime parseTeilbekanntesDatum(DatumMitMuster dm, Bereichsgrenze grenze, int year) {
    try {
        appendYear(dm, year);
        // The year has to be in the text before this step, since the last day of February depends
        // on it.
        completeMissingParts(dm, grenze);
        return parseDatumText(dm);
    } catch (const std::exception&) {
        return makeNotADateTime();
    }
}

// Gives the moment by which a date is ordered: the end of the period it may mean. Exceptions are
// not caught here, unlike in the parse functions above.
ptime toPeriodEnd(const DatumMitMuster& dm) {
    DatumParts parts = parseDatumParts(dm.text, dm.pattern);
    if (containsDatumsteil(dm.pattern, Datumsteil::Stunde)) {
        return buildDateTime(parts);
    }
    int unknownParts = 0;
    // Counts as well as answers, so it must be called exactly once for each part. Calling it for
    // the year, then the month, then the day also settles what the last day depends on.
    const auto isUnknown = [&](Datumsteil part) {
        const bool unknown = !containsDatumsteil(dm.pattern, part) || isDatumsteilOffen(dm, part);
        unknownParts += unknown ? 1 : 0;
        return unknown;
    };
    if (isUnknown(Datumsteil::Jahr)) {
        parts.year = kOpenYear;
    }
    if (isUnknown(Datumsteil::Monat)) {
        parts.month = kDecember;
    }
    if (isUnknown(Datumsteil::Tag)) {
        // The day is set to 1 first so that a valid date can be built, from which the month's end
        // is taken. The year 4000 is a leap year, so February of an open year ends on the 29th.
        parts.day = 1;
        parts.day = endOfMonth(buildDateTime(parts).date()).day().as_number();
    }
    const boost::gregorian::date day = buildDateTime(parts).date();
    // A fully known day stands at midnight and sorts before any period that ends on it. 31
    // December 2020 comes first, then December 2020 with an open day at 23:59:59.997, then 2020
    // alone at 23:59:59.998.
    if (unknownParts == 0) {
        return ptime(day);
    }
    // The last three milliseconds of the day stand for one, two and three unknown parts.
    return {day, boost::posix_time::hours(24) - boost::posix_time::milliseconds(4 - unknownParts)};
}

// With a pattern without hours, two dates are equal only if they end on the same day and have
// equally many unknown parts.
int compareTeilbekannteDaten(std::string_view pattern, std::string_view a, std::string_view b) {
    const ptime left = toPeriodEnd({a, pattern});
    const ptime right = toPeriodEnd({b, pattern});
    return static_cast<int>(right < left) - static_cast<int>(left < right);
}

}  // namespace vestrarules_54_0
