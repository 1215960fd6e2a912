// How the entities answer their keys: from a constant table that pairs each key with the function that reads its value.
// Stateless; for the implementations in this folder.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "rulesruntime/meta/meta_entity.h"

namespace vestrarules_54_0 {

inline constexpr std::string_view kAnnotationKey = "Annotation";

template <class Entity>
struct KeyReader {
    std::string_view key;
    boost::any (*read)(const Entity& entity, std::string_view key);
};

template <class Entity, std::size_t Count>
constexpr std::array<std::string_view, Count> keysOf(const std::array<KeyReader<Entity>, Count>& table) {
    std::array<std::string_view, Count> keys;
    std::ranges::transform(table, keys.begin(), &KeyReader<Entity>::key);
    return keys;
}

template <class Entity, std::size_t Count>
boost::any readKey(const std::array<KeyReader<Entity>, Count>& table, const Entity& entity, std::string_view key) {
    const auto reader = std::ranges::find(table, key, &KeyReader<Entity>::key);
    if (reader == table.end()) {
        throw SchluesselNichtDefiniertException(key, entity);
    }
    return reader->read(entity, key);
}

/// A value in the type under which keys publish it.
template <class Value>
boost::any published(const Value& value) {
    return value;
}
boost::any published(std::string_view text);
/// A map of texts; nothing for no annotations.
boost::any published(Annotations annotations);

/// Reads what an operation of the entity answers.
template <auto Operation, class Entity>
boost::any readAnswer(const Entity& entity, std::string_view /*key*/) {
    return published((entity.*Operation)());
}

/// Reads a member of the entity's record.
template <auto Member, class Entity>
boost::any readRecord(const Entity& entity, std::string_view /*key*/) {
    return published(entity.getSatz().*Member);
}

/// The one parameter of a key, which must be a text. `meaning` names it in the error message.
const std::string& textParameter(const MetaParameters& parameters, std::string_view meaning);
/// The one parameter of a key that asks for an annotation by name.
const std::string& annotationParameter(const MetaParameters& parameters);

}  // namespace vestrarules_54_0
