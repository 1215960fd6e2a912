/*
 * Keeps texts in a map under the exact pair of key and context; a lookup in one context does not
 * fall back to the default one.
 */
#include "rulesruntime/formal/darstellungs_parameter.h"

#include <stdexcept>

namespace vestrarules_54_0 {

void DarstellungsParameter::setWert(std::string_view key, std::string_view context, std::string_view value) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '"
            + std::string(value) + "')");
    }
    values_[{std::string(key), std::string(context)}] = value;
}

// The view points into the map, so it ends with the entry or when setWert() replaces its text. A
// stored "null" reads like a missing key; contains() tells them apart.
std::string_view DarstellungsParameter::getWert(std::string_view key, std::string_view context) const {
    const auto found = values_.find({std::string(key), std::string(context)});
    return found == values_.end() ? kNotSet : std::string_view(found->second);
}

bool DarstellungsParameter::contains(std::string_view key, std::string_view context) const {
    return values_.contains({std::string(key), std::string(context)});
}

}  // namespace vestrarules_54_0
