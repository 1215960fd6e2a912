// Finds the validator of a VAT identification number by the number's prefix.
// The one registry of the process is immutable, and threads may share it.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/ust_id_nr_validator.h"

namespace vestrarules_54_0 {

class UstIdNrValidatorRegistry {
public:
    /// Null for a prefix without a validator. Greece is "EL", never "GR".
    [[nodiscard]] const IUstIdNrValidator* find(std::string_view laenderkuerzel) const;
    /// The German check as economic identification numbers need it, which may begin with 0.
    [[nodiscard]] const IUstIdNrValidator& getWIdNrValidator() const;
};

[[nodiscard]] const UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry();

}  // namespace vestrarules_54_0
