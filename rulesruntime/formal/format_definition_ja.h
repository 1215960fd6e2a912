// The format of a box that can only be ticked.
// Immutable; the meta data owns it, and threads may share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rulesruntime/formal/format_definition.h"

namespace vestrarules_54_0 {

class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaFormatSatz& satz) : wahrWert_(satz.wahrWert) {}

    ValidationOutcome validate(const FormatValidationContext& context) const override;
    std::optional<std::string> convertIfNeeded(std::string_view text, const DarstellungsInformation& darstellung,
                                               Conversion direction, IDefdatenSteuernummer* defdaten) const override;
    int compare(std::string_view /*a*/, std::string_view /*b*/) const override { return 0; }
    FormatTyp getFieldTypeCode() const override { return FormatTyp::Ja; }
    std::string_view getFeldtyp() const override { return "Ja"; }
    LengthLimits getLengthLimits() const override;
    boost::any getProperty(std::string_view key) const override;

    const std::string& getWertWahr() const { return wahrWert_; }

private:
    std::string wahrWert_;
};

}  // namespace vestrarules_54_0
