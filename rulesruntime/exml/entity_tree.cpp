/*
 * Sorts the values of a data block into a tree of entities and then gives them out in one pass.
 * Construction files each value under its element, links the entities up to the root and arranges
 * them from there. While the tree is consumed, each entity keeps track of its lowest remaining
 * value, and a parent reads those of its children to find which occurrence is due.
 */
#include "rulesruntime/exml/entity_tree.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "rulesruntime/exml/rabe_daten.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_feld.h"

namespace vestrarules_54_0 {
namespace {

/// Whatever their number, the last of the indices is the field's own, and a group without an index gets 0.
IndexVector fitToLayers(IndexSpan indices, std::size_t layers) {
    if (indices.empty()) {
        return IndexVector::filled(layers, 0);
    }
    IndexVector fitted = sliceIndices(indices, 0, layers);
    fitted.back() = indices.back();
    return fitted;
}

}  // namespace

// Requires that a value is left. The value stays in the vector after it is taken, so the reference
// remains valid.
const Entity::Value& Entity::takeValue() {
    const Value& value = values_[valuesTaken_++];
    findNext();
    return value;
}

void Entity::takeChildren(const std::function<void(Entity&)>& visit) {
    const std::size_t layers = element_ != nullptr ? element_->layerCount() : 0;
    // The occurrence due is given by the leading indices of the lowest value left, one for each
    // layer of this entity. It views them, so next_ is renewed only at the end.
    const IndexSpan occurrence = next_ != nullptr ? IndexSpan(next_->indices).first(layers) : IndexSpan();
    const auto liesInside = [&](const Value* value) {
        return value != nullptr && std::equal(occurrence.begin(), occurrence.end(), value->indices.begin());
    };

    std::optional<std::string_view> gap;
    for (Entity* const child : children_) {
        std::int32_t count = 0;
        std::int32_t highest = 1;
        // Ends only because `visit` consumes: that moves the child's next_ on. For occurrence 2, a
        // child with the values (2,1), (2,2) and (3,1) is visited twice.
        for (; liesInside(child->next_); ++count) {
            highest = std::max(highest, child->next_->indices[layers]);
            visit(*child);
        }
        // Indices 1 and 3 give a count of 2 but a highest of 3, which is a gap; a field's index
        // that occurs twice fails as well. A lone index 0 passes, since the highest starts at 1.
        // Of several gaps, the lowest path is reported, whatever the order of the children.
        if (count != 0 && count != highest && (!gap || child->element_->path < *gap)) {
            gap = child->element_->path;
        }
    }
    if (gap) {
        throw std::invalid_argument("The given data contains gaps (see " + std::string(*gap) + ").");
    }
    findNext();
}

// Values with equal indices keep the order in which the data gave them.
void Entity::arrange() {
    if (!std::ranges::is_sorted(values_, {}, &Value::indices)) {
        std::ranges::stable_sort(values_, {}, &Value::indices);
    }
    // False sorts before true, so fields precede groups, and each kind follows the order of the
    // ids.
    std::ranges::sort(children_, {},
                      [](const Entity* child) { return std::pair(!child->element_->isField, child->element_->id); });
    for (Entity* const child : children_) {
        child->arrange();
    }
    // Comes after the children, because it relies on their next_.
    findNext();
}

// Looks just one level down, so the children must be up to date first.
void Entity::findNext() {
    next_ = valuesTaken_ < values_.size() ? &values_[valuesTaken_] : nullptr;
    for (const Entity* const child : children_) {
        if (child->next_ != nullptr && (next_ == nullptr || child->next_->indices < next_->indices)) {
            next_ = child->next_;
        }
    }
}

// The vector gets its full size here and does not grow later, as the entities point to one
// another.
EntityTree::EntityTree(const IMetaDataValidierung& form, const IDaten& daten, const IRabeDaten* rabeDaten)
    : entities_(form.getElements().size()) {
    std::optional<std::string> path;
    Entity* field = nullptr;
    for (const auto value = daten.createIterator(); value->isValid(); value->next()) {
        const IIdentifier& identifier = value->getIdentifier();
        // Consecutive values on the same path share one look-up. The empty optional differs from
        // every path, so the first value is looked up too.
        if (path != identifier.getPath()) {
            path = identifier.getPath();
            field = entityForValuesOf(form, *path);
        }
        if (field != nullptr) {
            field->values_.push_back({fitToLayers(identifier.getIndices(), field->element_->layerCount()),
                                      value->getWert(),
                                      rabeDaten != nullptr ? rabeDaten->getReferenzId(identifier) : ""});
        }
    }
    root_.arrange();
}

Entity* EntityTree::entityForValuesOf(const IMetaDataValidierung& form, std::string_view path) {
    const FormElement* const element = form.findElement(path);
    if (element == nullptr || element->path != path) {
        throw std::invalid_argument("The field identifier '" + std::string(path)
                                    + "' is not modelled in the meta data.");
    }
    // Values of groups and transient fields are dropped silently, whereas an unknown path throws.
    const bool written = element->isField && !form.getMetaFeld(*element).getSatz().transientField;
    return written ? &entityOf(*element) : nullptr;
}

// A null element marks an entity that is not in use yet. The first use links it to its parent, and
// so on up to the root, so each entity is linked once.
Entity& EntityTree::entityOf(const FormElement& element) {
    Entity& entity = entities_[element.id];
    if (entity.element_ == nullptr) {
        entity.element_ = &element;
        (element.parent != nullptr ? entityOf(*element.parent) : root_).children_.push_back(&entity);
    }
    return entity;
}

}  // namespace vestrarules_54_0
