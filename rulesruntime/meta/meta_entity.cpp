/*
 * Stores and answers values by key for an entity with a fixed key list, passing each read and
 * write of a stored value through one membership test that throws for a foreign key, so that an
 * empty answer means a supported key without a value.
 */
#include "rulesruntime/meta/meta_entity.h"

#include <algorithm>
#include <utility>

#include "rulesruntime/meta/key_reader.h"

namespace vestrarules_54_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(std::string_view key, const IMetaEntity& entity)
    : std::runtime_error("Unbekannter Schluessel '" + std::string(key)
                         + "' beim Zugriff auf die Metadatenschnittstelle."),
      key_(key),
      entity_(&entity) {}

boost::any MetaEntity::getWert(std::string_view key) const {
    const auto entry = values_.find(supportedKey(key));
    return entry != values_.end() ? entry->second : boost::any();
}

void MetaEntity::setWert(std::string_view key, boost::any value) {
    values_.insert_or_assign(supportedKey(key), std::move(value));
}

boost::any MetaEntity::getAnnotation(Annotations annotations, const MetaParameters& parameters) {
    const std::optional<std::string_view> text = findAnnotation(annotations, annotationParameter(parameters));
    return text ? published(*text) : boost::any();
}

// Hands back the list's own view, not the caller's: setWert keeps it as the map key, and the
// caller's text may be gone by the next look-up.
std::string_view MetaEntity::supportedKey(std::string_view key) const {
    const auto supported = std::ranges::find(keys_, key);
    if (supported == keys_.end()) {
        throw SchluesselNichtDefiniertException(key, *this);
    }
    return *supported;
}

}  // namespace vestrarules_54_0
