/*
 * Applies the date format to a text that holds two dates with a separator between them. Validation
 * builds the presented layout, makes sure that both halves exist, parses them and then checks
 * their order and the lower limits. The single-date rules and the message building come from the
 * base class; the tables of error ids here make the messages name the start or the end. Comparison
 * and length limits use the stored pattern and separator, not the presented ones.
 */
#include "rulesruntime/formal/format_definition_datum_bereich.h"

#include <cstdint>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/date_pattern.h"

namespace vestrarules_54_0 {

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormatSatz& satz)
    : FormatDefinitionDatum({.pattern = satz.pattern, .zusatzPruefung = satz.zusatzPruefung}),
      separator_(satz.separator),
      jahreswechsel_(satz.jahreswechsel) {}

ValidationOutcome FormatDefinitionDatumBereich::validate(const FormatValidationContext& context) const {
    const DarstellungsInformation& darstellung = context.darstellung;
    const std::string pattern = darstellung.getDatumsmuster(getPattern());
    const std::string separator(darstellung.getBereichTrenner(separator_));
    // The messages show the layout of the whole field, even when just one of the dates is wrong.
    const std::string layout = pattern + separator + pattern;

    // A missing separator has its own error key, though it shares the message id with the empty
    // halves below, so callers can tell the two apart by the key.
    if (context.value.find(separator) == std::string_view::npos) {
        return reportError(error_key::kDatumBereichTrennerFehlt, RuntimeFormalErrorEnum::BereichFormatFalsch, layout,
                           context);
    }
    // A text such as 01.01.2020 followed by the separator alone ends here, because its end half is
    // empty.
    if (const auto texts = splitDatumBereich(context.value, separator); texts.start.empty() || texts.end.empty()) {
        return reportError(error_key::kDatumBereichFormatFalsch, RuntimeFormalErrorEnum::BereichFormatFalsch, layout,
                           context);
    }
    const bool align = darstellung.isStandardDatumsformat(getPattern());
    return validateDates(
        parseDatumBereich(context.value, separator, pattern, align, darstellung.getJahr(), jahreswechsel_), layout,
        context);
}

ValidationOutcome FormatDefinitionDatumBereich::validateDates(const StartAndEnd<DatumMitMuster>& dates,
                                                              std::string_view layout,
                                                              const FormatValidationContext& context) const {
    using enum RuntimeFormalErrorEnum;
    // The entries are positional and have to keep the order of the fields in ParseErrors: key,
    // format, before 1900, month, leap day, day.
    static constexpr ParseErrors kStartErrors{
        error_key::kDatumBereichFormatFalsch, BereichFormatFalsch,   BereichVor1900, BereichAnfangMonatFalsch,
        BereichAnfangKeinSchaltjahr,          BereichAnfangTagFalsch};
    static constexpr ParseErrors kEndErrors{error_key::kDatumBereichFormatFalsch,
                                            BereichFormatFalsch,
                                            BereichVor1900,
                                            BereichEndeMonatFalsch,
                                            BereichEndeKeinSchaltjahr,
                                            BereichEndeTagFalsch};

    // Both dates are parsed before either is reported, so that a fault in the start does not hide
    // one in the end.
    const auto start = tryParseDatumText(dates.start);
    const auto end = tryParseDatumText(dates.end);
    if (!start) {
        reportParseError(dates.start, layout, kStartErrors, context);
    }
    if (!end) {
        reportParseError(dates.end, layout, kEndErrors, context);
    }
    if (!start || !end) {
        return ValidationOutcome::Invalid;
    }
    // Equal dates pass, so a range may cover a single day.
    if (*end < *start) {
        return reportError(error_key::kDatumBereichNichtGueltig, BereichEndeVorAnfang, layout, context);
    }
    // The end is known not to lie before the start at this point, so testing the start covers both
    // dates for this limit and the next. Moving these tests above the order check would break
    // that.
    if (rejectsYear(start->date().year())) {
        return reportError(error_key::kDatumBereichDatumFalsch, BereichVor1900, layout, context);
    }
    if (isTooEarly(*start)) {
        return reportError(error_key::kDatumBereichDatumFalsch, BereichVor1583, layout, context);
    }
    return ValidationOutcome::Valid;
}

std::optional<std::string> FormatDefinitionDatumBereich::convertIfNeeded(std::string_view text,
                                                                         const DarstellungsInformation& darstellung,
                                                                         Conversion direction,
                                                                         IDefdatenSteuernummer* /*defdaten*/) const {
    if (text.empty() || !darstellung.hasSettings()) {
        return std::nullopt;
    }
    return direction == Conversion::ToPresentation
               ? darstellung.datumBereichZurDarstellung(text, getPattern(), separator_, jahreswechsel_)
               : darstellung.datumBereichAusDarstellung(text, getPattern(), separator_, jahreswechsel_);
}

int FormatDefinitionDatumBereich::compare(std::string_view a, std::string_view b) const {
    // The class name in front of compare is needed: without it the method would call itself
    // without end. The ends take no part, so ranges that differ just in their end rank alike.
    return FormatDefinitionDatum::compare(splitDatumBereich(a, separator_).start,
                                          splitDatumBereich(b, separator_).start);
}

LengthLimits FormatDefinitionDatumBereich::getLengthLimits() const {
    // The length is that of the layout text: two patterns of 10 characters and a separator of 1
    // give 21 as minimum and maximum.
    const auto length = static_cast<std::int32_t>(getLayout().size());
    return {length, length};
}

}  // namespace vestrarules_54_0
