// The meta data of one group: a view of its record and of its place in the form.
// Owned by the meta data of the data type and immutable, so threads may share it.
#pragma once

#include <string_view>
#include <vector>

#include "rulesruntime/meta/form_element.h"
#include "rulesruntime/meta/meta_entity.h"

namespace vestrarules_54_0 {

class IMetaFeld;
class MetaDatenartVZApp;

class IMetaContainer : public IMetaEntity {
public:
    virtual const MetaContainerSatz& getSatz() const = 0;
    virtual const FormElement& getElement() const = 0;

    virtual boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const = 0;
};

class MetaContainer final : public IMetaContainer {
public:
    MetaContainer(const MetaContainerSatz& satz, const FormElement& element, const MetaDatenartVZApp& datenart)
        : satz_(satz), element_(element), datenart_(datenart) {}

    std::span<const std::string_view> getSchluessel() const override;
    std::string_view getName() const override { return letzterPfadteil(satz_.pfadName); }
    boost::any getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const override;

    const MetaContainerSatz& getSatz() const override { return satz_; }
    const FormElement& getElement() const override { return element_; }

    std::vector<const IMetaContainer*> getContainerListe() const;
    std::vector<const IMetaFeld*> getFelderListe() const;
    const std::vector<const IMetaFeld*>& getIndexFelder() const { return indexFelder_; }
    /// The field that carries a form part's delivery index, or null.
    const IMetaFeld* getUsbIndexFeld() const;

    /// Takes note of a field of this group while the data type is built, and says whether it is an index field.
    bool addFeld(const IMetaFeld& feld);

private:
    const MetaContainerSatz& satz_;
    const FormElement& element_;
    const MetaDatenartVZApp& datenart_;
    std::vector<const IMetaFeld*> indexFelder_;
};

}  // namespace vestrarules_54_0
