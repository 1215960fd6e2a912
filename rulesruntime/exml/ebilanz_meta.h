// The meta data of an E-Bilanz data type as the host sees it: look-ups by key take and give names in its spelling,
// while the typed records keep that of the rules. It borrows the meta data and is immutable, so threads may share it.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/exml/ebilanz_identifier.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace vestrarules_54_0 {

class EBilanzMetaDatenartVZApp;

/// What the wrappers of a field and of a group have in common.
template <class Entity>
class EBilanzMetaEntity : public Entity {
public:
    explicit EBilanzMetaEntity(const Entity& entity) : entity_(entity), name_(toHostName(entity.getName())) {}

    std::span<const std::string_view> getSchluessel() const final { return entity_.getSchluessel(); }
    std::string_view getName() const final { return name_; }
    const FormElement& getElement() const final { return entity_.getElement(); }
    boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const final {
        return entity_.getWertParams(key, parameters);
    }

    boost::any getWert(std::string_view key) const override {
        const boost::any value = entity_.getWert(key);
        const bool isName = key == "Name" || key == "UniqueName" || key == "PfadName";
        return isName ? toHostName(boost::any_cast<const std::string&>(value)) : value;
    }

protected:
    const Entity& wrapped() const { return entity_; }

private:
    const Entity& entity_;
    std::string name_;
};

class EBilanzMetaFeld final : public EBilanzMetaEntity<IMetaFeld> {
public:
    using EBilanzMetaEntity::EBilanzMetaEntity;

    const MetaFeldSatz& getSatz() const override { return wrapped().getSatz(); }
    FieldKey getKey() const override { return wrapped().getKey(); }
    std::string_view getSbKzSachbereich(IndexSpan indices, std::string_view indexValue) const override {
        return wrapped().getSbKzSachbereich(indices, indexValue);
    }
    std::string_view getSbKzKennzahl(IndexSpan indices, std::string_view indexValue) const override {
        return wrapped().getSbKzKennzahl(indices, indexValue);
    }
    std::string konvertiereWert(std::string_view text, const DarstellungsParameter& settings, bool toPresentation,
                                IDefdatenSteuernummer* defdaten) const override {
        return wrapped().konvertiereWert(text, settings, toPresentation, defdaten);
    }
};

class EBilanzMetaContainer final : public EBilanzMetaEntity<IMetaContainer> {
public:
    /// `datenart` must have wrapped the group's fields already.
    EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& datenart);

    const MetaContainerSatz& getSatz() const override { return wrapped().getSatz(); }
    boost::any getWert(std::string_view key) const override;

private:
    const EBilanzMetaDatenartVZApp& datenart_;
    std::vector<const IMetaFeld*> indexFelder_;
};

class EBilanzMetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& meta);
    EBilanzMetaDatenartVZApp(const EBilanzMetaDatenartVZApp&) = delete;
    EBilanzMetaDatenartVZApp& operator=(const EBilanzMetaDatenartVZApp&) = delete;

    std::span<const std::string_view> getSchluessel() const override { return meta_.getSchluessel(); }
    std::string_view getName() const override { return meta_.getName(); }
    boost::any getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const override;

    const MetaDatenartBeschreibung& getBeschreibung() const override { return meta_.getBeschreibung(); }
    const IMetaDataValidierung& getValidierung() const override { return meta_.getValidierung(); }
    const IXMLReader* getXMLReader() const override { return meta_.getXMLReader(); }
    const IXMLWriter* getXMLWriter() const override { return meta_.getXMLWriter(); }

    /// A list of fields or groups with each replaced by its wrapper; any other value as it is.
    boost::any wrapList(boost::any value) const;

private:
    void createWrappers(const IMetaEntity& parent);

    const IMetaDatenartVZApp& meta_;
    std::map<const IMetaContainer*, EBilanzMetaContainer> container_;
    std::map<const IMetaFeld*, EBilanzMetaFeld> felder_;
};

}  // namespace vestrarules_54_0
