/*
 * Answers questions about one group of the form, by key or by direct call. The table kReaders
 * pairs each key with its reader; the list of keys and the lookup in getWert() both derive from
 * it, so a new key needs just one new row. Child groups and fields are gathered anew at each call,
 * while index fields are collected once, through addFeld(), as the data type is built.
 */
#include "rulesruntime/meta/meta_container.h"

#include <algorithm>

#include "rulesruntime/meta/key_reader.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

// The answer holds a std::vector<int>, not an IndexVector, and boost::any_cast must name exactly
// that type.
boost::any readMaxIndices(const MetaContainer& container, std::string_view /*key*/) {
    const IndexVector& limits = container.getElement().maxIndices;
    return std::vector<int>(limits.begin(), limits.end());
}

// `None` is the value by which the record marks a missing limit: a maxIndex of 0 gives an empty
// any, 5 gives the int 5.
template <auto Limit, std::int32_t None>
boost::any readLimit(const MetaContainer& container, std::string_view /*key*/) {
    const int limit = container.getSatz().*Limit;
    return limit == None ? boost::any() : limit;
}

// Hands out the address of the group's own vector, so the answer is valid only as long as the
// group.
boost::any readIndexFields(const MetaContainer& container, std::string_view /*key*/) {
    return &container.getIndexFelder();
}

constexpr auto kReaders = std::to_array<KeyReader<MetaContainer>>({
    {"Name", readAnswer<&MetaContainer::getName>},
    {"PfadName", readRecord<&MetaContainerSatz::pfadName>},
    {"ContainerListe", readAnswer<&MetaContainer::getContainerListe>},
    {"FelderListe", readAnswer<&MetaContainer::getFelderListe>},
    {"MaxIndices", readMaxIndices},
    {"MaxIndex", readLimit<&MetaContainerSatz::maxIndex, 0>},
    {"MaxUSB", readLimit<&MetaContainerSatz::maxUsb, MetaContainerSatz::kNoUsb>},
    {"USBIndexFeld", readAnswer<&MetaContainer::getUsbIndexFeld>},
    {"IndexFields", readIndexFields},
    {kAnnotationKey, readRecord<&MetaContainerSatz::annotations>},
});
constexpr auto kKeys = keysOf(kReaders);

}  // namespace

std::span<const std::string_view> MetaContainer::getSchluessel() const {
    return kKeys;
}

boost::any MetaContainer::getWert(std::string_view key) const {
    return readKey(kReaders, *this, key);
}

boost::any MetaContainer::getWertParams(std::string_view key, const MetaParameters& parameters) const {
    return key == kAnnotationKey ? MetaEntity::getAnnotation(satz_.annotations, parameters) : getWert(key);
}

std::vector<const IMetaContainer*> MetaContainer::getContainerListe() const {
    std::vector<const IMetaContainer*> groups;
    for (const FormElement* child : element_.children) {
        if (!child->isField) {
            groups.push_back(&datenart_.getContainer(*child));
        }
    }
    return groups;
}

std::vector<const IMetaFeld*> MetaContainer::getFelderListe() const {
    std::vector<const IMetaFeld*> fields;
    for (const FormElement* child : element_.children) {
        if (child->isField) {
            fields.push_back(&datenart_.getFeld(*child));
        }
    }
    return fields;
}

// Just a group without a parent, a form part, looks its field up; nested groups answer null.
const IMetaFeld* MetaContainer::getUsbIndexFeld() const {
    return element_.parent == nullptr ? datenart_.getFeldNachPfad(satz_.usbIndexFeld) : nullptr;
}

// Keeps the field's address, so the caller must pass a field that no longer moves. An entry of the
// list may be the field's name or its path. The fields end up in the order of the calls, not of
// the list.
bool MetaContainer::addFeld(const IMetaFeld& feld) {
    const auto namesField = [&feld](std::string_view name) {
        return name == feld.getName() || name == feld.getSatz().pfadName;
    };
    if (satz_.indexFields.empty() || std::ranges::none_of(splitByChar(satz_.indexFields, ','), namesField)) {
        return false;
    }
    indexFelder_.push_back(&feld);
    return true;
}

}  // namespace vestrarules_54_0
