// The verifier of a predefined field type, such as a tax number or an IBAN: it judges a text and converts it.
// Verifiers are constants without state. Nobody owns or deletes one, and threads may share them.
#pragma once

#include <string>
#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_fehler_id.h"

namespace vestrarules_54_0 {

class IDefdatenSteuernummer;

struct ConversionResult {
    /// After a failure, the text as it was given.
    std::string text;
    /// The German reason of a failure; empty on success.
    std::string message;
};

/// `defdaten` is null when the caller has no tax-number definitions.
class IFeldtypVordefiniert {
public:
    /// Answers an id for any text; only missing or malformed definitions can make it throw.
    [[nodiscard]] virtual FeldtypFehlerId validate(std::string_view value,
                                                   const IDefdatenSteuernummer* defdaten) const = 0;

    /// Most types are written as they are stored, so both conversions keep the text unless a verifier overrides them.
    [[nodiscard]] virtual ConversionResult convertToInternal(std::string_view text,
                                                             const IDefdatenSteuernummer* /*defdaten*/) const {
        return {.text = std::string(text)};
    }
    [[nodiscard]] virtual ConversionResult convertToPresentation(std::string_view value,
                                                                 const IDefdatenSteuernummer* /*defdaten*/) const {
        return {.text = std::string(value)};
    }

protected:
    ~IFeldtypVordefiniert() = default;
};

}  // namespace vestrarules_54_0
