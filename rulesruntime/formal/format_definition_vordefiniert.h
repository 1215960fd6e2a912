// The format of a field of a nationally defined kind, such as a tax number or an IBAN. The type's verifier judges.
// Immutable; the meta data owns it, and threads may share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/formal/verifiers/predefined_type_binding.h"

namespace vestrarules_54_0 {

/// A type name that is not known throws `std::runtime_error` when the format is first used. The lengths are tested
/// for e-mail addresses only, since every other type has a length of its own.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormatSatz& satz)
        : FormatDefinitionVordefiniert(satz.minLaenge, satz.maxLaenge, satz.typName) {}
    FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge, std::string_view typName)
        : limits_{minLaenge, maxLaenge}, typName_(typName), binding_(typName) {}

    ValidationOutcome validate(const FormatValidationContext& context) const override;
    /// A text that cannot be converted stays as it is.
    std::optional<std::string> convertIfNeeded(std::string_view text, const DarstellungsInformation& darstellung,
                                               Conversion direction, IDefdatenSteuernummer* defdaten) const override;
    int compare(std::string_view a, std::string_view b) const override { return compareIgnoringCase(a, b); }
    FormatTyp getFieldTypeCode() const override { return FormatTyp::Vordefiniert; }
    std::string_view getFeldtyp() const override { return typName_; }
    LengthLimits getLengthLimits() const override { return limits_; }

    /// 0 if the verifier accepts the value in its internal form, else 1. Reports nothing and tests no length.
    std::int32_t pruefeWert(std::string_view value, const IDefdatenSteuernummer* defdaten) const;

private:
    LengthLimits limits_;
    std::string typName_;
    PredefinedTypeBinding binding_;
};

}  // namespace vestrarules_54_0
