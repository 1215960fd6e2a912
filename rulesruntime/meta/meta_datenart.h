// The meta data of one data type and tax year. It owns the groups, fields and formats that it builds from a form's
// tables, and the payload reader and writer. Threads may share it once these two and the allowed characters are set.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/meta/form_tree.h"
#include "rulesruntime/meta/meta_container.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_entity.h"
#include "rulesruntime/meta/meta_feld.h"

namespace vestrarules_54_0 {

class ITableCache;
class IXMLReader;
class IXMLWriter;

class IMetaDatenartVZApp : public IMetaEntity {
public:
    virtual boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const = 0;

    virtual const MetaDatenartBeschreibung& getBeschreibung() const = 0;
    virtual const IMetaDataValidierung& getValidierung() const = 0;
    /// Null where the form has set none.
    virtual const IXMLReader* getXMLReader() const = 0;
    virtual const IXMLWriter* getXMLWriter() const = 0;
};

class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// The tables and the cache are not copied. Throws `std::invalid_argument` for a record outside any known group.
    MetaDatenartVZApp(const MetaDatenartBeschreibung& beschreibung, std::span<const MetaFeldSatz> felder,
                      std::span<const MetaContainerSatz> container, const ITableCache* tableCache = nullptr);
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
    ~MetaDatenartVZApp() override;

    std::span<const std::string_view> getSchluessel() const override { return entity_.getSchluessel(); }
    std::string_view getName() const override { return name_; }
    boost::any getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const override;

    const MetaDatenartBeschreibung& getBeschreibung() const override { return beschreibung_; }
    const IMetaDataValidierung& getValidierung() const override { return *validierung_; }
    IMetaDataValidierung& getValidierung() { return *validierung_; }

    const IXMLReader* getXMLReader() const override { return reader_.get(); }
    const IXMLWriter* getXMLWriter() const override { return writer_.get(); }
    void setXMLReader(std::unique_ptr<const IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);

    /// Throws `std::runtime_error` if the form provides none.
    const ITableCache& getTableCache() const;

    /// These four answer null where there is no such entity.
    const MetaFeld* getFeldNachPfad(std::string_view path) const;
    const MetaFeld* getFeldNachUniqueName(std::string_view uniqueName) const;
    const MetaFeld* getFeldNachNummer(std::int32_t number) const;
    const MetaContainer* getContainerNachPfad(std::string_view path) const;

    const FormTree& getTree() const { return tree_; }
    const MetaFeld& getFeld(const FormElement& field) const { return felder_[field.id - container_.size()]; }
    const MetaContainer& getContainer(const FormElement& group) const { return container_[group.id]; }
    bool hatIndexFelder() const { return hatIndexFelder_; }

    /// The annotation's text by the path of each entity that carries it; the data type's own path is empty.
    std::map<std::string, std::string> getAnnotierteEntitaeten(std::string_view key) const;

private:
    void baueContainer(std::span<const MetaContainerSatz> records);
    void baueFelder(std::span<const MetaFeldSatz> records);
    const IFormatDefinition* formatFor(const FormatParameterSatz* parameters);
    void publishWerte();

    MetaDatenartBeschreibung beschreibung_;
    std::string name_;
    const ITableCache* tableCache_;
    MetaEntity entity_;
    FormTree tree_;
    std::map<const FormatParameterSatz*, std::unique_ptr<const IFormatDefinition>> formats_;
    std::vector<MetaContainer> container_;
    std::vector<MetaFeld> felder_;
    bool hatIndexFelder_ = false;
    std::unique_ptr<IMetaDataValidierung> validierung_;
    std::unique_ptr<const IXMLReader> reader_;
    std::unique_ptr<const IXMLWriter> writer_;
};

}  // namespace vestrarules_54_0
