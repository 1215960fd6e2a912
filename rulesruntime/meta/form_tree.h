// The groups and fields of a form, linked into a tree and found by name or path in constant time.
// Owned by the meta data of the data type and immutable once that is built, so threads may share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rulesruntime/meta/form_element.h"
#include "rulesruntime/meta/meta_records.h"

namespace vestrarules_54_0 {

class FormTree {
public:
    /// Makes room for all elements at once, so that none of them ever moves.
    FormTree(std::size_t groupCount, std::size_t fieldCount);
    FormTree(const FormTree&) = delete;
    FormTree& operator=(const FormTree&) = delete;
    ~FormTree() = default;

    /// Both throw `std::invalid_argument` if the enclosing group is missing. All groups come before the first field.
    const FormElement& addGroup(const MetaContainerSatz& satz);
    const FormElement& addField(const MetaFeldSatz& satz, const IFormatDefinition* format);
    /// Enters the field among the index fields of its group.
    void addIndexField(const FormElement& field) { elements_[field.parent->id].indexFields.push_back(&field); }

    std::span<const FormElement> elements() const { return elements_; }
    std::span<const FormElement* const> formParts() const { return formParts_; }
    const FormElement* find(std::string_view nameOrPath) const;

private:
    FormElement& add(std::string_view name, std::string_view path, std::int32_t maxIndex, FormElement* parent);
    FormElement& groupAround(std::string_view path);
    void enter(std::string_view nameOrPath, const FormElement& element);
    /// The slot that holds the element of this name or path, or the free one in which it belongs.
    std::size_t slotOf(std::string_view nameOrPath) const;

    std::vector<FormElement> elements_;
    std::vector<const FormElement*> formParts_;
    /// A hash table of element ids with open addressing: one small allocation, where a map would make thousands.
    std::vector<std::uint32_t> slots_;
};

}  // namespace vestrarules_54_0
