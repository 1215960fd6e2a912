// Reading and building periods, and finding those that overlap.

#include <stdexcept>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/datum_bereich.h"
#include "rulesruntime/formal/format_definition_datum_bereich.h"
#include "rulesruntime/formal/partial_date.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/runtime_controller.h"

namespace vestrarules_54_0 {
namespace {

// Makes periods out of field texts and tests them for overlaps. A period comes either from one
// field that holds both dates or from two date fields whose texts are paired with their patterns
// here; both ways meet in datesAndFormatsToDateRange(), which parses the two bounds. Empty or
// rejected input leads to special range values, whereas a reference without a date format or a
// text that yields no date throws std::invalid_argument. The overlap rules then compare plain
// periods.
DatumMitMuster withPattern(const QUOString& text, const FieldRef& reference, const std::string& role) {
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(reference.getElement().format);
    if (format == nullptr) {
        throw std::invalid_argument("RuntimeController::constructDateRange(): " + role);
    }
    return {text.getText(), format->getPattern()};
}

// The bound and the tax year go to the parser because the date may be known only in part. A result
// that is no date ends in an exception naming the side, so it does not get into a range.
boost::posix_time::ptime parseBound(const DatumMitMuster& date, Bereichsgrenze bound, std::int32_t taxYear) {
    const boost::posix_time::ptime parsed = parseTeilbekanntesDatum(date, bound, taxYear);
    if (parsed.is_not_a_date_time()) {
        throw std::invalid_argument(std::string("RuntimeController::datesAndFormatsToDateRange(): ")
                                    + (bound == Bereichsgrenze::Anfang ? "start" : "end"));
    }
    return parsed;
}

// Drops the marks for undetermined and not existent, so callers have to make sure first that the
// field is given.
DatumBereich periodOf(const QUODateRange& range) {
    return {range.getStart(), range.getEnd()};
}

}  // namespace

QUODateRange RuntimeController::dateRangeOf(const Reading& reading) const {
    // Tested before the state of the reading, so a field of another format yields noRange even
    // when it is empty or rejected.
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(reading.element.format);
    if (format == nullptr) {
        return QUODateRange::noRange;
    }
    if (!isGiven(reading)) {
        return reading.occurrence.isRejected ? QUODateRange::notExistentRange : QUODateRange::undeterminedRange;
    }
    const std::int32_t taxYear = meta_.getSteuerjahr();
    const bool isStandard = store_.presentation().isStandardDatumsformat(format->getPattern());
    return datesAndFormatsToDateRange(
        parseDatumBereich(textOf(reading), format->getBereichTrenner(), format->getPattern(), isStandard, taxYear,
                          format->getJahreswechsel()),
        taxYear);
}

QUODate RuntimeController::getRangeStart(const RtInternalIdentifier& identifier) const {
    const QUODateRange range = getDateRange(identifier);
    // The marks of the range pass to the date, so an undetermined range gives an undetermined
    // start.
    return QUODate(range.getStart(), range.isUndetermined(), range.isNotExistent());
}

QUODate RuntimeController::getRangeEnd(const RtInternalIdentifier& identifier) const {
    const QUODateRange range = getDateRange(identifier);
    return QUODate(range.getEnd(), range.isUndetermined(), range.isNotExistent());
}

QUODateRange RuntimeController::constructDateRange(const State& state, const FieldRef& start,
                                                   const FieldRef& end) const {
    const QUOString startText = getString(state, start);
    const QUOString endText = getString(state, end);
    // Not existent outranks undetermined: if one text does not exist and the other is merely
    // empty, the range does not exist.
    if (startText.isNotExistent() || endText.isNotExistent()) {
        return QUODateRange::notExistentRange;
    }
    if (startText.isUndetermined() || endText.isUndetermined()) {
        return QUODateRange::undeterminedRange;
    }
    // The formats are looked at only once both texts are there, so a reference without a date
    // format throws here and not while a field is still empty.
    return datesAndFormatsToDateRange(
        {withPattern(startText, start, "formatDefStart"), withPattern(endText, end, "formatDefEnd")},
        meta_.getSteuerjahr());
}

QUODateRange RuntimeController::datesAndFormatsToDateRange(const StartAndEnd<DatumMitMuster>& dates,
                                                           std::int32_t taxYear) {
    // The start is read as Anfang and the end as Ende; exchanging them would resolve partly known
    // dates towards the wrong side. The start is parsed first, so its error is the one reported if
    // both fail.
    return {parseBound(dates.start, Bereichsgrenze::Anfang, taxYear),
            parseBound(dates.end, Bereichsgrenze::Ende, taxYear)};
}

RuleResult RuntimeController::isAnyDateRangeOverlapping(const State& state, FieldRefs references) {
    std::vector<DatumBereich> earlier;
    return anyGiven(state, references, Walk::Capped, [&](const Reading& reading) {
        const DatumBereich period = periodOf(dateRangeOf(reading));
        const bool overlaps = overlapsAny(period, earlier);
        // Stored only after the test, or each period would overlap itself. Each pair is compared
        // once this way: four periods need 0 + 1 + 2 + 3 = 6 comparisons at most.
        earlier.push_back(period);
        return overlaps;
    });
}

RuleResult RuntimeController::overlapsOtherDateRange(const State& state, const FieldRef& first, FieldRefs others) {
    // Only the first occurrence of the reference is compared with the others.
    const RtInternalIdentifier identifier = iterate(state, first, Walk::Whole).firstIdentifier();
    // Without a period of its own there is nothing to compare, and the answer is False rather than
    // Undetermined.
    if (!isGiven(read(identifier))) {
        return RuleResult::False;
    }
    const DatumBereich period = periodOf(getDateRange(identifier));
    return firstGivenMatch(state, others, Walk::Existing,
                           [&](const Reading& reading) { return period.overlaps(periodOf(dateRangeOf(reading))); });
}

}  // namespace vestrarules_54_0
