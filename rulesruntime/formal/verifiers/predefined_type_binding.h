// Ties the name of a predefined field type to its verifier and to the key under which its errors are reported.
// A binding belongs to its format and is immutable, so threads may share it.
#pragma once

#include <string_view>

#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"

namespace vestrarules_54_0 {

struct PredefinedType;

struct VerifierResult {
    FeldtypFehlerId errorId = FeldtypFehlerId::None;
    /// Tells something only when the value was not verified: what came of reporting the failed conversion.
    ValidationOutcome outcome = ValidationOutcome::Invalid;
    bool verified = true;
};

/// A name that is none of the seventeen is accepted, and makes every use throw `std::runtime_error`.
class PredefinedTypeBinding {
public:
    explicit PredefinedTypeBinding(std::string_view typeName);

    /// Converts the value first if the presentation settings ask for it, and reports a conversion that fails.
    [[nodiscard]] VerifierResult validate(const FormatValidationContext& context) const;
    [[nodiscard]] VerifierResult validateValue(std::string_view value, const IDefdatenSteuernummer* defdaten) const;
    /// Whether the type has a presentation form of its own and the settings ask for it.
    [[nodiscard]] bool converts(const DarstellungsInformation& darstellung) const;
    [[nodiscard]] ConversionResult convert(std::string_view text, const DarstellungsInformation& darstellung,
                                           Conversion direction, const IDefdatenSteuernummer* defdaten) const;
    [[nodiscard]] std::string_view errorKeyFor(FeldtypFehlerId errorId) const;

private:
    const PredefinedType* type_;
};

/// Throws `std::runtime_error` for a name that is none of the seventeen.
[[nodiscard]] const IFeldtypVordefiniert& getVerifier(std::string_view typeName);

}  // namespace vestrarules_54_0
