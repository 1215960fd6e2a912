// The values of a data block, arranged for one pass in the order of the payload: a tree of the form's elements in use,
// in which every field keeps its values by ascending indices. It views the data and is used up by one write.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "rulesruntime/daten.h"
#include "rulesruntime/meta/form_element.h"

namespace vestrarules_54_0 {

class IMetaDataValidierung;
class IRabeDaten;

/// All the occurrences of one field or group.
class Entity {
public:
    struct Value {
        /// One for each layer of the field.
        IndexVector indices;
        std::string_view text;
        std::string_view referenzId;
    };

    const FormElement& getElement() const { return *element_; }

    /// Consumes the next occurrence of a field.
    const Value& takeValue();

    /// Consumes the next occurrence of a group: calls `visit` once for each occurrence directly inside it, which
    /// `visit` must consume in turn. Throws `std::invalid_argument` if those of a child are not numbered from 1 without
    /// gaps.
    void takeChildren(const std::function<void(Entity&)>& visit);

private:
    friend class EntityTree;

    /// Puts the values and children in order, down to the fields.
    void arrange();
    void findNext();

    /// Null for the root.
    const FormElement* element_ = nullptr;
    std::vector<Entity*> children_;
    std::vector<Value> values_;
    std::size_t valuesTaken_ = 0;
    /// The value with the lowest indices that is left in or below this entity; null once all are consumed.
    const Value* next_ = nullptr;
};

class EntityTree {
public:
    /// Takes the values that belong in a payload, with their ReferenzIDs unless `rabeDaten` is null. Throws
    /// `std::invalid_argument` for a path that the form does not know.
    EntityTree(const IMetaDataValidierung& form, const IDaten& daten, const IRabeDaten* rabeDaten);
    EntityTree(const EntityTree&) = delete;
    EntityTree& operator=(const EntityTree&) = delete;

    /// It occurs once, and its children are the form parts.
    Entity& getRoot() { return root_; }

private:
    /// Null for a path whose values are not written.
    Entity* entityForValuesOf(const IMetaDataValidierung& form, std::string_view path);
    Entity& entityOf(const FormElement& element);

    Entity root_;
    /// By the element's id.
    std::vector<Entity> entities_;
};

}  // namespace vestrarules_54_0
