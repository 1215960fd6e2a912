/*
 * Builds the tree from table records, parents before children, and indexes each element in a hash
 * table by path, and fields by name as well. Adding an element looks up its parent by the path up
 * to the last slash, then copies the parent's route and limits and extends them by one layer.
 * Elements point at one another, so the vector that holds them must not reallocate.
 */
#include "rulesruntime/meta/form_tree.h"

#include <bit>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace vestrarules_54_0 {
namespace {

constexpr std::uint32_t kFreeSlot = std::numeric_limits<std::uint32_t>::max();

// "A/B/C" gives "A/B". A path without a slash gives an empty text, by which `addGroup` recognises
// a form part.
std::string_view parentPathOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

// The number of slots must be a power of two, because `slotOf` wraps with a bit mask. 10 groups
// and 40 fields make up to 90 entries, so 180 slots are asked for and 256 made.
FormTree::FormTree(std::size_t groupCount, std::size_t fieldCount) {
    elements_.reserve(groupCount + fieldCount);
    // A field is entered under its name and its path. At least half of the slots stay free.
    slots_.resize(std::bit_ceil(2 * (groupCount + 2 * fieldCount)), kFreeSlot);
}

const FormElement& FormTree::addGroup(const MetaContainerSatz& satz) {
    const bool isFormPart = parentPathOf(satz.pfadName).empty();
    // The parent is looked up before `add` runs, so a missing one throws while the tree is still
    // unchanged.
    FormElement& group =
        add(satz.pfadName, satz.pfadName, satz.maxIndex, isFormPart ? nullptr : &groupAround(satz.pfadName));
    if (isFormPart && satz.maxUsb != MetaContainerSatz::kNoUsb) {
        group.maxUsb = satz.maxUsb;
    }
    return group;
}

const FormElement& FormTree::addField(const MetaFeldSatz& satz, const IFormatDefinition* format) {
    FormElement& field = add(satz.uniqueName, satz.pfadName, satz.maxZeile, &groupAround(satz.pfadName));
    field.isField = true;
    field.format = format;
    field.isIndexField = satz.indexField;
    field.isExplicitlyMandatory = satz.explicitlyMandatory;
    enter(field.name, field);
    return field;
}

const FormElement* FormTree::find(std::string_view nameOrPath) const {
    const std::uint32_t id = slots_[slotOf(nameOrPath)];
    return id == kFreeSlot ? nullptr : &elements_[id];
}

FormElement& FormTree::add(std::string_view name, std::string_view path, std::int32_t maxIndex, FormElement* parent) {
    FormElement& element = elements_.emplace_back();
    element.id = elements_.size() - 1;
    element.name = name;
    element.path = path;
    element.parent = parent;
    element.formPart = parent != nullptr ? parent->formPart : &element;
    if (parent != nullptr) {
        element.route = parent->route;
        element.maxIndices = parent->maxIndices;
        element.maxUsb = parent->maxUsb;
    }
    std::vector<const FormElement*>& siblings = parent != nullptr ? parent->children : formParts_;
    // The number of siblings is read before the element joins them, and so is its own position:
    // the fourth child of a group with route 0, 2 gets 0, 2, 3.
    element.route.push_back(static_cast<std::int32_t>(siblings.size()));
    element.maxIndices.push_back(maxIndex);
    siblings.push_back(&element);
    enter(path, element);
    return element;
}

FormElement& FormTree::groupAround(std::string_view path) {
    const FormElement* group = find(parentPathOf(path));
    if (group == nullptr || group->isField) {
        throw std::invalid_argument("Der Container von <" + std::string(path) + "> ist nicht definiert");
    }
    // Goes through the id to get from the const result of `find` to an element that can be
    // changed.
    return elements_[group->id];
}

// A name or path entered a second time finds its old slot and overwrites it, so the later element
// is the one found.
void FormTree::enter(std::string_view nameOrPath, const FormElement& element) {
    slots_[slotOf(nameOrPath)] = static_cast<std::uint32_t>(element.id);
}

std::size_t FormTree::slotOf(std::string_view nameOrPath) const {
    const auto isTakenByAnother = [&](std::uint32_t id) {
        return id != kFreeSlot && elements_[id].path != nameOrPath && elements_[id].name != nameOrPath;
    };
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(nameOrPath) & mask;
    // Ends at a match or a free slot. There is a free one as long as no more elements are added
    // than the constructor was told; entries are not removed, so probing chains stay unbroken.
    while (isTakenByAnother(slots_[slot])) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

}  // namespace vestrarules_54_0
