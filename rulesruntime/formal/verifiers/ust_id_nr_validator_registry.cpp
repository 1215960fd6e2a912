/*
 * Looks a prefix up in the plain validators first, then in the special ones, and hands out a
 * pointer to the shared constant it finds. Nothing is built or changed by a lookup.
 */
#include "rulesruntime/formal/verifiers/ust_id_nr_validator_registry.h"

#include <algorithm>

#include "rulesruntime/formal/verifiers/ust_id_nr_plain_validators.h"
#include "rulesruntime/formal/verifiers/ust_id_nr_special_validators.h"

namespace vestrarules_54_0 {

const IUstIdNrValidator* UstIdNrValidatorRegistry::find(std::string_view laenderkuerzel) const {
    for (const auto validators : {getPlainUstIdNrValidators(), getSpecialUstIdNrValidators()}) {
        // Matches the prefix exactly, case included. The first hit wins, so a plain validator
        // would hide a special one with the same prefix.
        const auto found = std::ranges::find(validators, laenderkuerzel, &IUstIdNrValidator::getLaenderkuerzel);
        if (found != validators.end()) {
            return *found;
        }
    }
    return nullptr;
}

const IUstIdNrValidator& UstIdNrValidatorRegistry::getWIdNrValidator() const {
    return getGermanValidatorWithLeadingZero();
}

const UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry() {
    static constexpr UstIdNrValidatorRegistry kRegistry;
    return kRegistry;
}

}  // namespace vestrarules_54_0
