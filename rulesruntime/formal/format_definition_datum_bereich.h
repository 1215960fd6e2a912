// The format of fields that hold a start and an end date, joined by a separator.
// Immutable; the meta data owns it, and threads may share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rulesruntime/formal/datum_bereich.h"
#include "rulesruntime/formal/format_definition_datum.h"

namespace vestrarules_54_0 {

class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormatSatz& satz);

    /// Reports twice for a text in which both dates are faulty.
    ValidationOutcome validate(const FormatValidationContext& context) const override;
    std::optional<std::string> convertIfNeeded(std::string_view text, const DarstellungsInformation& darstellung,
                                               Conversion direction, IDefdatenSteuernummer* defdaten) const override;
    /// By the start dates alone.
    int compare(std::string_view a, std::string_view b) const override;
    FormatTyp getFieldTypeCode() const override { return FormatTyp::DatumBereich; }
    std::string_view getFeldtyp() const override { return "DatumBereich"; }
    LengthLimits getLengthLimits() const override;

    const std::string& getBereichTrenner() const { return separator_; }
    Jahreswechsel getJahreswechsel() const { return jahreswechsel_; }

private:
    std::string getLayout() const override { return getPattern() + separator_ + getPattern(); }
    ValidationOutcome validateDates(const StartAndEnd<DatumMitMuster>& dates, std::string_view layout,
                                    const FormatValidationContext& context) const;

    std::string separator_;
    Jahreswechsel jahreswechsel_;
};

}  // namespace vestrarules_54_0
