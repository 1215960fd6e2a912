/*
 * Wraps the groups and fields reached from the data type, once, in the constructor. The maps are
 * keyed by the address of the original, and look-ups later exchange an original for its wrapper.
 * Names given as parameters are first put into the rules' spelling, because the wrapped meta data
 * is searched with it.
 */
#include "rulesruntime/exml/ebilanz_meta.h"

#include <stdexcept>

namespace vestrarules_54_0 {
namespace {

// A value of another type gives an empty list, which also ends the recursion of createWrappers()
// at a group without subgroups.
template <class Entity>
std::vector<const Entity*> listIn(const boost::any& value) {
    const auto* const list = boost::any_cast<std::vector<const Entity*>>(&value);
    return list != nullptr ? *list : std::vector<const Entity*>();
}

// Gives null for a null pointer or another type. An entity that was not wrapped makes at() throw.
// The result has the base type, so the caller can cast it as before.
template <class Entity, class Wrapper>
const Entity* wrapperOf(const boost::any& value, const std::map<const Entity*, Wrapper>& wrappers) {
    const auto* const entity = boost::any_cast<const Entity*>(&value);
    return entity != nullptr && *entity != nullptr ? &wrappers.at(*entity) : nullptr;
}

// Changes the list in place and leaves a value of any other type alone, so wrapList() can try both
// entity types in turn.
template <class Entity, class Wrapper>
void wrapElements(boost::any& value, const std::map<const Entity*, Wrapper>& wrappers) {
    if (auto* const list = boost::any_cast<std::vector<const Entity*>>(&value)) {
        for (const Entity*& entity : *list) {
            entity = &wrappers.at(entity);
        }
    }
}

}  // namespace

EBilanzMetaContainer::EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& datenart)
    : EBilanzMetaEntity(container), datenart_(datenart) {
    // This key yields a pointer to a list, which wrapList() would pass through unchanged. The list
    // itself is therefore copied, wrapped and kept as a member.
    const auto* const fields = boost::any_cast<const std::vector<const IMetaFeld*>*>(container.getWert("IndexFields"));
    indexFelder_ = listIn<IMetaFeld>(datenart.wrapList(*fields));
}

boost::any EBilanzMetaContainer::getWert(std::string_view key) const {
    // Again a pointer, as in the original; it is valid for as long as this wrapper.
    return key == "IndexFields" ? &indexFelder_ : datenart_.wrapList(EBilanzMetaEntity::getWert(key));
}

EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& meta) : meta_(meta) {
    createWrappers(meta);
}

boost::any EBilanzMetaDatenartVZApp::getWert(std::string_view key) const {
    return key == "ContainerListe" ? wrapList(meta_.getWert(key)) : meta_.getWert(key);
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameters& parameters) const {
    // Other keys pass through with their parameters untouched. These three need exactly one, a
    // std::string, as the cast throws for another type.
    if (key != "MetaFeld" && key != "MetaFeldEindeutig" && key != "MetaContainer") {
        return meta_.getWertParams(key, parameters);
    }
    if (parameters.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    const boost::any entity =
        meta_.getWertParams(key, {toRuleName(boost::any_cast<const std::string&>(parameters.front()))});
    if (key == "MetaContainer") {
        return wrapperOf(entity, container_);
    }
    return wrapperOf(entity, felder_);
}

boost::any EBilanzMetaDatenartVZApp::wrapList(boost::any value) const {
    wrapElements(value, container_);
    wrapElements(value, felder_);
    return value;
}

// The order matters: the constructor of a group's wrapper looks its index fields up in the field
// map, so the fields of the group and of its subgroups come first. An entity reached twice keeps
// its first wrapper.
void EBilanzMetaDatenartVZApp::createWrappers(const IMetaEntity& parent) {
    for (const IMetaContainer* const container : listIn<IMetaContainer>(parent.getWert("ContainerListe"))) {
        for (const IMetaFeld* const feld : listIn<IMetaFeld>(container->getWert("FelderListe"))) {
            felder_.try_emplace(feld, *feld);
        }
        createWrappers(*container);
        container_.try_emplace(container, *container, *this);
    }
}

}  // namespace vestrarules_54_0
