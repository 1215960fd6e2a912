// A field or group as a validation needs it: its place in the form's tree and its limits, reached without a look-up.
// Owned by the meta data of the data type and immutable once that is built, so threads may share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {

class IFormatDefinition;

struct FormElement {
    /// The position in the container table, or for a field the number of containers plus its position in the field
    /// table.
    std::size_t id = 0;
    /// A field's unique name ("E6000302"), or a group's path.
    std::string_view name;
    std::string_view path;
    bool isField = false;

    /// Null for a form part (an annex).
    const FormElement* parent = nullptr;
    /// The form part that the element belongs to; itself for a form part.
    const FormElement* formPart = nullptr;
    /// A group's child groups in table order, then its fields in table order.
    std::vector<const FormElement*> children;
    /// The way from the root, one entry for each layer: the position among the form parts, then among `children`.
    IndexVector route;

    /// The greatest index of each layer ("MaxIndices").
    IndexVector maxIndices;
    /// The greatest delivery index, or `IndexCode::kNone` where the form part has no deliveries.
    std::int32_t maxUsb = IndexCode::kNone;

    /// Null for a group.
    const IFormatDefinition* format = nullptr;
    bool isIndexField = false;
    bool isExplicitlyMandatory = false;
    /// The fields whose values tell the repetitions of a group apart.
    std::vector<const FormElement*> indexFields;

    std::size_t layerCount() const { return route.size(); }

    /// The group on the way to this element that has `layers` layers; the element itself for its own count.
    const FormElement& ancestor(std::size_t layers) const {
        const FormElement* element = this;
        while (element->layerCount() > layers && element->parent != nullptr) {
            element = element->parent;
        }
        return *element;
    }
};

}  // namespace vestrarules_54_0
