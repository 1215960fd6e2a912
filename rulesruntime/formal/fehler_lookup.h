// The look-up in the catalogue of formal error texts.
// The objects hold no state; make one where it is needed, on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rulesruntime/formal/runtime_formal_error_enum.h"

namespace vestrarules_54_0 {

/// Id 0 gives the empty text; an id that the catalogue lacks throws `std::runtime_error`.
class DefaultFehlerLookup {
public:
    virtual ~DefaultFehlerLookup() = default;

    std::string getText(RuntimeFormalErrorEnum id) const;
    /// The text for the answer of a predefined type's verifier.
    virtual std::string getText(std::string_view errorKey, std::int32_t fehlerId) const;
    std::string_view getErrorKey(RuntimeFormalErrorEnum id) const;
};

/// Words the errors of predefined types without the leading reference to a field.
class UtilFehlerLookup final : public DefaultFehlerLookup {
public:
    using DefaultFehlerLookup::getText;
    std::string getText(std::string_view errorKey, std::int32_t fehlerId) const override;
};

/// Renames the catalogue's placeholders to those that the reporters fill.
std::string convertFehlertextPlaceholders(std::string_view text);

}  // namespace vestrarules_54_0
