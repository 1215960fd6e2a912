/*
 * Checks, converts, orders and reads the text of a date field against one stored pattern.
 * Validation works on the presented form: the layout comes from the DarstellungsInformation in the
 * context, the text is prepared and parsed by it, and the first rule that fails decides the
 * message. Comparing, reading a date and the length limits use the stored pattern_ instead, so
 * they expect stored texts. The error reporting is shared with the range format, which hands in
 * its own tables of error ids.
 */
#include "rulesruntime/formal/format_definition_datum.h"

#include <charconv>
#include <utility>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/date_pattern.h"
#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/formal/partial_date.h"
#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {
namespace {

constexpr int kFirstYearOfZusatzPruefung = 1900;

/// The number that the part's text begins with; 0 if there is none.
int readLeadingNumber(const DatumMitMuster& dm, Datumsteil part) {
    // from_chars leaves the number untouched when the text does not start with a digit or the
    // value does not fit into 16 bits, so both cases give 0. Trailing characters are ignored: 12x
    // reads as 12.
    const std::string_view text = extractDatumsteil(dm, part);
    std::uint16_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatSatz& satz)
    : pattern_(satz.pattern), zusatzPruefung_(satz.zusatzPruefung), teilbekanntheit_(satz.teilbekanntheit) {}

ValidationOutcome FormatDefinitionDatum::validate(const FormatValidationContext& context) const {
    static constexpr ParseErrors kErrors{error_key::kDatumFormatFalsch,
                                         RuntimeFormalErrorEnum::DatumFormatFalsch,
                                         RuntimeFormalErrorEnum::DatumVor1900,
                                         RuntimeFormalErrorEnum::DatumMonatFalsch,
                                         RuntimeFormalErrorEnum::DatumKeinSchaltjahr,
                                         RuntimeFormalErrorEnum::DatumTagFalsch};
    if (context.logger.isDebugEnabled()) {
        // A fixed placeholder stands in for the value, so no field content gets into the log.
        context.logger.debug("Validiere Datum <###> .");
    }
    const DarstellungsInformation& darstellung = context.darstellung;
    const std::string layout = darstellung.getDatumsmuster(pattern_);
    DatumMitMuster dm(context.value, layout);
    prepareDatumMitMuster(dm, pattern_, darstellung.isStandardDatumsformat(pattern_), darstellung.getJahr());

    // The check has to see which parts are open, so it runs before fillOffeneTeile changes dm, and
    // the filling has to precede the parse. A text that does not split into parts skips both and
    // is left to the parse.
    if (isTeilbekannt() && hasDatumParts(dm)) {
        if (const RuntimeFormalErrorEnum id = checkTeilbekanntesDatum(dm, teilbekanntheit_);
            id != RuntimeFormalErrorEnum::None) {
            return reportError(error_key::kDatumFalsch, id, layout, context);
        }
        fillOffeneTeile(dm);
    }
    const auto date = tryParseDatumText(dm);
    if (!date) {
        return reportParseError(dm, layout, kErrors, context);
    }
    // The 1900 test goes first, so a field with zusatzPruefung_ reports DatumVor1900 even for the
    // year 1500. DatumVor1583 is left to fields without that test.
    if (rejectsYear(date->date().year())) {
        return reportError(error_key::kDatumFalsch, RuntimeFormalErrorEnum::DatumVor1900, layout, context);
    }
    if (isTooEarly(*date)) {
        return reportError(error_key::kDatumFalsch, RuntimeFormalErrorEnum::DatumVor1583, layout, context);
    }
    return ValidationOutcome::Valid;
}

bool FormatDefinitionDatum::rejectsYear(int year) const {
    // 1899 is rejected and 1900 accepted; without zusatzPruefung_ every year passes here.
    return zusatzPruefung_ && year < kFirstYearOfZusatzPruefung;
}

bool FormatDefinitionDatum::isTooEarly(const boost::posix_time::ptime& date) {
    return date.date() < boost::gregorian::date(1583, 10, 16);
}

ValidationOutcome FormatDefinitionDatum::reportParseError(const DatumMitMuster& dm, std::string_view layout,
                                                          const ParseErrors& errors,
                                                          const FormatValidationContext& context) const {
    // The failed parse yields no date, so the parts are read again from the text to find the
    // cause.
    const int day = readLeadingNumber(dm, Datumsteil::Tag);
    const int month = readLeadingNumber(dm, Datumsteil::Monat);
    const int year = readLeadingNumber(dm, Datumsteil::Jahr);
    // A part that is zero or unreadable leaves no number to blame, so 00.05.2020 gets the general
    // format message and not the one about the day.
    if (!hasDatumParts(dm) || day == 0 || month == 0 || year == 0) {
        return reportError(errors.errorKey, errors.format, layout, context);
    }
    // The day is blamed unless an earlier test matches, and the order is year, month, leap day. So
    // 31.13.2021 is a month error, 29.02.2021 a leap day error, and 31.04.2021 or 30.02.2021 stays
    // a day error.
    RuntimeFormalErrorEnum id = errors.day;
    if (rejectsYear(year)) {
        id = errors.before1900;
    } else if (month > 12) {
        id = errors.month;
    } else if (day == 29 && month == 2) {
        id = errors.leapDay;
    }
    return reportErrorWithParameters(errors.errorKey, id, layout, context,
                                     {{"<dateString>", dm.text},
                                      {"<dateStringDay>", intToStringClassic(day)},
                                      {"<dateStringMonth>", intToStringClassic(month)},
                                      {"<dateStringYear>", intToStringClassic(year)}});
}

ValidationOutcome FormatDefinitionDatum::reportErrorWithParameters(std::string_view errorKey, RuntimeFormalErrorEnum id,
                                                                   std::string_view layout,
                                                                   const FormatValidationContext& context,
                                                                   MessageParameters parameters) {
    // The texts of dates ask for the layout by the one name, those of ranges by the other.
    const std::string shown = toDisplayFormat(layout);
    // The layout is filled in first and the caller's parameters in a second pass, so the entered
    // date arrives last and is not itself searched for layout placeholders.
    std::string text =
        fillPlaceholders(getFormalErrorText(id), {{"<dateFormat>", shown}, {"<timeIntervalFormat>", shown}});
    return reportFormalErrorInContext(errorKey, fillPlaceholders(std::move(text), parameters), context);
}

std::string FormatDefinitionDatum::toDisplayFormat(std::string_view pattern) {
    // Day and month letters are doubled while year letters are swapped one for one: a shortened
    // pattern d.M.yyyy reads TT.MM.JJJJ.
    return fillPlaceholders(shortenDatumMuster(pattern), {{"d", "TT"}, {"M", "MM"}, {"y", "J"}, {"a", "AM/PM"}});
}

std::optional<std::string> FormatDefinitionDatum::convertIfNeeded(std::string_view text,
                                                                  const DarstellungsInformation& darstellung,
                                                                  Conversion direction,
                                                                  IDefdatenSteuernummer* /*defdaten*/) const {
    // An empty result tells the caller that there is nothing to convert.
    if (text.empty() || !darstellung.hasSettings()) {
        return std::nullopt;
    }
    return direction == Conversion::ToPresentation ? darstellung.datumZurDarstellung(text, pattern_, isTeilbekannt())
                                                   : darstellung.datumAusDarstellung(text, pattern_, isTeilbekannt());
}

int FormatDefinitionDatum::compare(std::string_view a, std::string_view b) const {
    return compareTeilbekannteDaten(pattern_, a, b);
}

std::optional<boost::posix_time::ptime> FormatDefinitionDatum::toDate(std::string_view text,
                                                                      std::int32_t steuerjahr) const {
    DatumMitMuster dm(text, pattern_);
    // An open year has to be caught before the parse, which would otherwise be given steuerjahr
    // for a year that is unknown and not merely left out.
    if (isJahrOffen(dm)) {
        return std::nullopt;
    }
    if (isTeilbekannt()) {
        ergaenzeTeilbekanntesDatum(dm, Bereichsgrenze::Anfang);
    }
    return parseDatum(std::move(dm), steuerjahr);
}

LengthLimits FormatDefinitionDatum::getLengthLimits() const {
    // The field has a fixed length, so the minimum and the maximum are the same.
    const std::int32_t length = getDatumMusterLength(pattern_);
    return {length, length};
}

std::string FormatDefinitionDatum::getFormat() const {
    // The letters are swapped one for one, unlike in toDisplayFormat, so dd.MM.yyyy becomes
    // TT.MM.JJJJ. getLayout is virtual, which lets a range show both patterns and its separator.
    return fillPlaceholders(getLayout(), {{"d", "T"}, {"y", "J"}});
}

boost::any FormatDefinitionDatum::getProperty(std::string_view key) const {
    if (key == format_property::kFormat) {
        return getFormat();
    }
    return IFormatDefinition::getProperty(key);
}

}  // namespace vestrarules_54_0
