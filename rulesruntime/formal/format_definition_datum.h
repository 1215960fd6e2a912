// The format of date fields.
// Immutable; the meta data owns it, and threads may share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/formal/datum_mit_muster.h"
#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/formal/format_definition.h"

namespace vestrarules_54_0 {

class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormatSatz& satz);

    ValidationOutcome validate(const FormatValidationContext& context) const override;
    std::optional<std::string> convertIfNeeded(std::string_view text, const DarstellungsInformation& darstellung,
                                               Conversion direction, IDefdatenSteuernummer* defdaten) const override;
    int compare(std::string_view a, std::string_view b) const override;
    FormatTyp getFieldTypeCode() const override { return FormatTyp::Datum; }
    std::string_view getFeldtyp() const override { return "Datum"; }
    LengthLimits getLengthLimits() const override;
    boost::any getProperty(std::string_view key) const override;

    const std::string& getPattern() const { return pattern_; }
    bool isTeilbekannt() const { return teilbekanntheit_ != Teilbekanntheit::Bekannt; }
    /// The property "Format": the layout of the whole field text in German letters.
    std::string getFormat() const;

    /// The date that a rule reads from a stored text: an open day or month is the first, a missing year the tax year.
    /// Nothing when the year is open; not-a-date-time when the text names no date.
    std::optional<boost::posix_time::ptime> toDate(std::string_view text, std::int32_t steuerjahr) const;

    /// A pattern as messages show it.
    static std::string toDisplayFormat(std::string_view pattern);

protected:
    /// The key and the texts by which one date of a field text is faulted.
    struct ParseErrors {
        std::string_view errorKey;
        RuntimeFormalErrorEnum format;
        RuntimeFormalErrorEnum before1900;
        RuntimeFormalErrorEnum month;
        RuntimeFormalErrorEnum leapDay;
        RuntimeFormalErrorEnum day;
    };

    virtual std::string getLayout() const { return pattern_; }
    /// Whether the field forbids the year, which it does for those before 1900 if it has the additional test.
    bool rejectsYear(int year) const;
    /// Whether the date lies before 16 October 1583, the earliest that any field takes.
    static bool isTooEarly(const boost::posix_time::ptime& date);

    /// Says why `dm` failed to parse. `layout` is the presented pattern of the whole field text.
    ValidationOutcome reportParseError(const DatumMitMuster& dm, std::string_view layout, const ParseErrors& errors,
                                       const FormatValidationContext& context) const;
    static ValidationOutcome reportError(std::string_view errorKey, RuntimeFormalErrorEnum id, std::string_view layout,
                                         const FormatValidationContext& context) {
        return reportErrorWithParameters(errorKey, id, layout, context, {});
    }
    static ValidationOutcome reportErrorWithParameters(std::string_view errorKey, RuntimeFormalErrorEnum id,
                                                       std::string_view layout, const FormatValidationContext& context,
                                                       MessageParameters parameters);

private:
    std::string pattern_;
    bool zusatzPruefung_;
    Teilbekanntheit teilbekanntheit_;
};

}  // namespace vestrarules_54_0
