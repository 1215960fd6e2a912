// The questions that a validation asks about the form: which names exist, how they nest and repeat, what they hold.
// Owned by the meta data of the data type. Threads may share it once the allowed characters are set.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/meta/field_key.h"
#include "rulesruntime/meta/form_element.h"

namespace boost::gregorian {
class date;
}

namespace vestrarules_54_0 {

class IMetaFeld;

/// The code points from `from` to `to`, both included.
struct Zeichenbereich {
    char32_t from;
    char32_t to;
};

/// A node in the tree of the code-point sequences that are allowed as a whole.
struct Zeichenfolgen {
    std::map<char32_t, Zeichenfolgen> next;
    bool isEnd = false;
};

/// A `name` is a field's unique name or path, a `path` is a group's. Where an answer needs a field or group that the
/// form does not define, `std::invalid_argument` is thrown.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// The ranges ascend and must outlive the meta data.
    virtual void setErlaubteZeichenbereiche(std::span<const Zeichenbereich> ranges) = 0;
    virtual void setErlaubteZeichenfolgen(Zeichenfolgen sequences) = 0;
    virtual std::span<const Zeichenbereich> getErlaubteZeichenbereiche() const = 0;
    virtual const Zeichenfolgen& getErlaubteZeichenfolgen() const = 0;
    virtual bool isZeichenpruefungAbgeschaltet() const = 0;

    virtual std::string_view getAnwendung() const = 0;
    virtual std::string_view getDatenart() const = 0;
    virtual std::string_view getAppVersion() const = 0;
    virtual std::string_view getVersion() const = 0;
    virtual bool isVZbasiert() const = 0;
    /// Empty for a data type without a tax year.
    virtual std::string getVZ() const = 0;
    /// 2000 for a data type that is not based on a tax year.
    virtual std::int32_t getSteuerjahr() const = 0;
    virtual boost::gregorian::date getErsterJanuar() const = 0;
    virtual char getDezimalTrenner() const = 0;
    virtual bool isNichtZ47DV() const = 0;
    virtual bool hatIndexFelder() const = 0;
    virtual std::vector<std::string> getUsbIndexFeldNamen() const = 0;

    /// All groups, then all fields; an element's `id` is its position.
    virtual std::span<const FormElement> getElements() const = 0;
    virtual std::span<const FormElement* const> getFormParts() const = 0;
    /// Null if the form has no such field or group.
    virtual const FormElement* findElement(std::string_view nameOrPath) const = 0;
    virtual const FormElement& getElement(std::string_view nameOrPath) const = 0;
    virtual const FormElement& getElement(FieldKey key) const = 0;

    /// Null if the form has no such field.
    virtual const IMetaFeld* findMetaFeld(std::string_view name) const = 0;
    virtual const IMetaFeld& getMetaFeld(std::string_view name) const = 0;
    /// `field` is one of this form's fields.
    virtual const IMetaFeld& getMetaFeld(const FormElement& field) const = 0;

    virtual bool isFeld(std::string_view name) const = 0;
    virtual bool existiertFeld(std::string_view uniqueName) const = 0;
    virtual bool isContainer(std::string_view path) const = 0;
    virtual std::string_view getPfadName(std::string_view uniqueNameOrPath) const = 0;
    /// A group's unique name is its path.
    virtual std::string_view getUniqueName(std::string_view nameOrPath) const = 0;
    virtual std::int32_t getFeldNummer(std::string_view uniqueName) const = 0;

    virtual IndexVector getMaxIndices(const IMetaFeld& feld) const = 0;
    virtual IndexVector getMaxIndicesFeld(std::string_view uniqueName) const = 0;
    virtual IndexVector getMaxIndicesContainer(std::string_view path) const = 0;
    /// `IndexCode::kNone` for an unknown name and where the form part has no deliveries.
    virtual std::int32_t getMaxUSB(std::string_view uniqueNameOrPath) const = 0;
    /// 0 for an unknown name.
    virtual std::int32_t getMaxZeile(std::string_view uniqueName) const = 0;

    virtual const std::vector<const IMetaFeld*>& getIndexFelder(std::string_view path) const = 0;
    /// False for an unknown name.
    virtual bool isIndexFeld(std::string_view uniqueName) const = 0;
    virtual bool isExplicitlyMandatory(std::string_view name) const = 0;
    /// The message for a missing value. Only index fields and mandatory fields have one: others throw
    /// `boost::bad_any_cast`.
    virtual std::string getPflichtfeldText(std::string_view name) const = 0;
    /// Null for an unknown name.
    virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;

    /// These three answer the empty set for an unknown path.
    virtual std::set<std::string> getKindContainer(std::string_view path) const = 0;
    virtual std::set<std::string> getFeldNamen(std::string_view path) const = 0;
    virtual std::set<std::string> getNamenUnterContainer(std::string_view path) const = 0;
};

}  // namespace vestrarules_54_0
