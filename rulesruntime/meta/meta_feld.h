// The meta data of one field: a view of its record, its place in the form and its format.
// Owned by the meta data of the data type and immutable, so threads may share it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rulesruntime/formal/darstellungs_parameter.h"
#include "rulesruntime/meta/field_key.h"
#include "rulesruntime/meta/form_element.h"
#include "rulesruntime/meta/meta_entity.h"

namespace vestrarules_54_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;
class IMetaDatenartVZApp;

class IMetaFeld : public IMetaEntity {
public:
    virtual const MetaFeldSatz& getSatz() const = 0;
    virtual const FormElement& getElement() const = 0;
    virtual FieldKey getKey() const = 0;

    virtual boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const = 0;

    /// The subject area of an occurrence; empty if it has none. `indexValue` is the value of the field that the record
    /// names as `indexFieldRequired4SbKzQuery`, and empty where it names none.
    virtual std::string_view getSbKzSachbereich(IndexSpan indices, std::string_view indexValue) const = 0;
    /// The code within the subject area, found in the same way.
    virtual std::string_view getSbKzKennzahl(IndexSpan indices, std::string_view indexValue) const = 0;

    /// Converts between the internal and the presented form. Throws `FormalUngueltigException` for an invalid text.
    virtual std::string konvertiereWert(std::string_view text, const DarstellungsParameter& settings,
                                        bool toPresentation, IDefdatenSteuernummer* defdaten) const = 0;
};

/// The value of the key "SbKz": subject area and code by repetition indices.
using SbKzMap = std::map<std::vector<int>, std::pair<std::string, std::string>>;

/// The answer to the key "Validierung" for a field that cannot be checked without tax-number definitions.
enum class ValidType : std::int32_t { Unchecked = 0 };

class MetaFeld final : public IMetaFeld {
public:
    MetaFeld(const MetaFeldSatz& satz, FieldKey key, const FormElement& element, const IMetaDatenartVZApp& datenart)
        : satz_(satz), key_(key), element_(element), datenart_(datenart) {}

    std::span<const std::string_view> getSchluessel() const override;
    std::string_view getName() const override { return letzterPfadteil(satz_.pfadName); }
    boost::any getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParameters& parameters) const override;

    const MetaFeldSatz& getSatz() const override { return satz_; }
    const FormElement& getElement() const override { return element_; }
    FieldKey getKey() const override { return key_; }
    const IMetaDatenartVZApp& getDatenart() const { return datenart_; }

    std::string_view getSbKzSachbereich(IndexSpan indices, std::string_view indexValue) const override;
    std::string_view getSbKzKennzahl(IndexSpan indices, std::string_view indexValue) const override;
    std::string konvertiereWert(std::string_view text, const DarstellungsParameter& settings, bool toPresentation,
                                IDefdatenSteuernummer* defdaten) const override;

    /// The limits of the enclosing groups that have one, then the field's own.
    std::vector<int> computeMaxIndices() const;
    SbKzMap buildSbKz() const;
    /// The field that the record names as `indexFieldRequired4SbKzQuery`, or null.
    const IMetaFeld* getSbKzIndexFeld() const;

private:
    bool isIndexVectorValid(IndexSpan indices, std::string_view indexValue) const;
    std::vector<int> buildSbKzKey(IndexSpan indices, std::string_view indexValue) const;
    SbKzSatz findSbKz(IndexSpan indices, std::string_view indexValue) const;

    std::int32_t getVZJahr() const;
    DarstellungsInformation makeDarstellung(const DarstellungsParameter& settings) const;
    /// The message of the formal error in `text`, if it has one that makes it invalid.
    std::optional<std::string> pruefeEinzelwert(std::string_view text, std::string_view fieldName,
                                                const DarstellungsInformation& darstellung,
                                                IDefdatenSteuernummer* defdaten) const;
    boost::any validiere(const MetaParameters& parameters) const;
    boost::any getLaenge(std::string_view key, const MetaParameters& parameters) const;
    int laengeFuerDarstellung(const DarstellungsParameter& settings, std::string_view key) const;

    const MetaFeldSatz& satz_;
    FieldKey key_;
    const FormElement& element_;
    const IMetaDatenartVZApp& datenart_;
};

}  // namespace vestrarules_54_0
