// The format of a field that answers yes or no.
// Immutable; the meta data owns it, and threads may share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rulesruntime/formal/format_definition.h"

namespace vestrarules_54_0 {

class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormatSatz& satz)
        : wahrWert_(satz.wahrWert), falschWert_(satz.falschWert) {}

    ValidationOutcome validate(const FormatValidationContext& context) const override;
    std::optional<std::string> convertIfNeeded(std::string_view text, const DarstellungsInformation& darstellung,
                                               Conversion direction, IDefdatenSteuernummer* defdaten) const override;
    /// Yes comes before every other text.
    int compare(std::string_view a, std::string_view b) const override;
    FormatTyp getFieldTypeCode() const override { return FormatTyp::JaNein; }
    std::string_view getFeldtyp() const override { return "JaNein"; }
    LengthLimits getLengthLimits() const override;
    boost::any getProperty(std::string_view key) const override;

    const std::string& getWertWahr() const { return wahrWert_; }
    const std::string& getWertFalsch() const { return falschWert_; }

private:
    std::string wahrWert_;
    std::string falschWert_;
};

}  // namespace vestrarules_54_0
