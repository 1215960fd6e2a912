/*
 * Builds the meta data of one data type from constant records and answers questions about it. The
 * constructor turns the group records into containers, then the field records into fields that
 * register with their group, and at last stores the values that need no parameter in entity_.
 * Later, getWert() reads those stored values, while getWertParams() looks up fields, groups and
 * annotations by the given text. The lookups go through the tree, whose elements lead back to the
 * containers and fields by position, so the vectors must not change after construction.
 */
#include "rulesruntime/meta/meta_datenart.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "rulesruntime/exml/xml_reader.h"
#include "rulesruntime/exml/xml_writer.h"
#include "rulesruntime/formal/format_factory.h"
#include "rulesruntime/meta/key_reader.h"
#include "rulesruntime/meta/meta_data_validierung_intern.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

// These keys are constants because several functions refer to them; the shared spelling keeps the
// table, the stored values and the comparisons in step.
constexpr std::string_view kMetaContainer = "MetaContainer";
constexpr std::string_view kMetaFeld = "MetaFeld";
constexpr std::string_view kMetaFeldEindeutig = "MetaFeldEindeutig";
constexpr std::string_view kAnnotatedEntities = "ALL_AnnotatedEntities";
constexpr std::string_view kXMLReader = "XMLReader";
constexpr std::string_view kXMLWriter = "XMLWriter";

// The keys handed to entity_. Not each of them gets a value in publishWerte(): some are answered
// only with a parameter, and VZ and AppVersion depend on the description.
constexpr auto kKeys = std::to_array<std::string_view>({
    "Datenart",
    "VZ",
    "AppVersion",
    "Anwendung",
    "Version",
    "BranchUrsprung",
    "Dezimaltrenner",
    "VZbasiert",
    kMetaContainer,
    "ContainerListe",
    kMetaFeld,
    kXMLReader,
    kXMLWriter,
    "IndexFields",
    "eXMLRootGroupLevelAsRoot",
    "eXMLRootElementName",
    "eXMLSchemaSpecificationVersion",
    "DVLNamespace",
    "AnhaengeVersion",
    "AnhaengeNamespace",
    "Z47DV",
    kAnnotationKey,
    kAnnotatedEntities,
});

// Joins application, data type, edition and generator version, such as "A_B_2023_7" for a
// year-based form; otherwise the application version takes the place of the year.
std::string nameOf(const MetaDatenartBeschreibung& form) {
    // Needs a variable of its own, because the array below holds only views and the text must live
    // until the join is done.
    const std::string edition = form.vzBasiert ? std::to_string(form.vz) : std::string(form.appVersion);
    return joinWithChar(std::array<std::string_view, 4>{form.anwendung, form.datenart, edition, form.generatorVersion},
                        '_');
}

}  // namespace

// The order of the three steps matters: a field needs its finished group, and the published values
// need the form parts and the index flag. validierung_ already exists by then, as publishWerte()
// asks it for the year.
MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartBeschreibung& beschreibung, std::span<const MetaFeldSatz> felder,
                                     std::span<const MetaContainerSatz> container, const ITableCache* tableCache)
    : beschreibung_(beschreibung),
      name_(nameOf(beschreibung)),
      tableCache_(tableCache),
      entity_(kKeys),
      tree_(container.size(), felder.size()),
      validierung_(std::make_unique<MetaDataValidierungIntern>(*this)) {
    baueContainer(container);
    baueFelder(felder);
    publishWerte();
}

// A unique_ptr needs the complete type of what it deletes where the destructor is generated, which
// is here, after the includes.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// Reserving the exact count keeps the containers from moving, so pointers to them stay valid.
// Their order is that of the records.
void MetaDatenartVZApp::baueContainer(std::span<const MetaContainerSatz> records) {
    container_.reserve(records.size());
    for (const MetaContainerSatz& satz : records) {
        container_.emplace_back(satz, tree_.addGroup(satz), *this);
        // One group with an entry is enough. The record's text counts, not whether a field matches
        // it.
        hatIndexFelder_ = hatIndexFelder_ || !satz.indexFields.empty();
    }
}

// Here too the reservation is vital: addFeld() keeps the address of each new field, which a
// reallocation would invalidate.
void MetaDatenartVZApp::baueFelder(std::span<const MetaFeldSatz> records) {
    felder_.reserve(records.size());
    for (const MetaFeldSatz& satz : records) {
        // The size before the insertion is the new field's position, so the first field gets
        // number 0. getFeldNachNummer() relies on this.
        const FieldKey key{static_cast<std::int32_t>(felder_.size())};
        const FormElement& element = tree_.addField(satz, formatFor(satz.format));
        // A group's element id is also its index in container_, since groups come first in the
        // tree. Each field must have a parent group, as the pointer is used unchecked.
        if (container_[element.parent->id].addFeld(felder_.emplace_back(satz, key, element, *this))) {
            tree_.addIndexField(element);
        }
    }
}

// Fields that point to the same parameter record share one definition: three such fields cause a
// single createFormatDefinition() call. The key is the address, so equal records at different
// addresses get separate definitions. Null parameters leave an empty entry and give null.
const IFormatDefinition* MetaDatenartVZApp::formatFor(const FormatParameterSatz* parameters) {
    const auto [entry, isNew] = formats_.try_emplace(parameters);
    if (isNew && parameters != nullptr) {
        entry->second = createFormatDefinition(*parameters, *this);
    }
    return entry->second.get();
}

void MetaDatenartVZApp::publishWerte() {
    // Generic so that the overload of published() follows the type of each value, which fixes the
    // type a caller must name in boost::any_cast.
    const auto publish = [this](std::string_view key, const auto& value) { entity_.setWert(key, published(value)); };
    std::vector<const IMetaContainer*> formParts;
    for (const FormElement* part : tree_.formParts()) {
        formParts.push_back(&getContainer(*part));
    }

    publish("Datenart", beschreibung_.datenart);
    // Without a year the key gets no value, rather than a zero. The test is on `vz`, not on the
    // flag vzBasiert.
    if (beschreibung_.vz != 0) {
        publish("VZ", validierung_->getVZ());
    }
    if (!beschreibung_.appVersion.empty()) {
        publish("AppVersion", beschreibung_.appVersion);
    }
    publish("VZbasiert", beschreibung_.vzBasiert);
    publish("Anwendung", beschreibung_.anwendung);
    publish("Version", beschreibung_.version);
    publish("BranchUrsprung", beschreibung_.branchUrsprung);
    publish("Dezimaltrenner", beschreibung_.dezimaltrenner);
    publish("ContainerListe", formParts);
    publish("IndexFields", hatIndexFelder_);
    publish("Z47DV", beschreibung_.z47dv);
    // A first value for reader and writer; the setters store it again whenever one is exchanged.
    publish(kXMLReader, getXMLReader());
    publish(kXMLWriter, getXMLWriter());
    publish("eXMLRootGroupLevelAsRoot", beschreibung_.eXMLRootGroupLevelAsRoot);
    publish("eXMLRootElementName", beschreibung_.eXMLRootElementName);
    publish("eXMLSchemaSpecificationVersion", beschreibung_.eXMLSchemaSpecificationVersion);
    publish("DVLNamespace", beschreibung_.dvlNamespace);
    publish("AnhaengeVersion", beschreibung_.anhaengeVersion);
    publish("AnhaengeNamespace", beschreibung_.anhaengeNamespace);
    publish(kAnnotationKey, beschreibung_.annotations);
}

// Keys that ask for one particular field or group make no sense without a parameter and throw. The
// message for the third key spells it "KEY_MetaFeldUnique", unlike the key itself.
boost::any MetaDatenartVZApp::getWert(std::string_view key) const {
    if (key == kMetaContainer || key == kMetaFeld || key == kMetaFeldEindeutig) {
        const std::string name(key == kMetaFeldEindeutig ? "MetaFeldUnique" : key);
        throw std::runtime_error("Fuer den Schluessel 'KEY_" + name
                                 + "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    return entity_.getWert(key);
}

// An unknown field or group gives an any that holds a null pointer, not an empty any, so callers
// must check the pointer after the cast.
boost::any MetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameters& parameters) const {
    if (key == kMetaFeld) {
        // Takes a path or a unique name, as findMetaFeld() tells them apart by the leading slash.
        return validierung_->findMetaFeld(textParameter(parameters, "Feldpfad"));
    }
    if (key == kMetaFeldEindeutig) {
        // The cast to the interface matters: boost::any keeps the exact type, and any_cast<const
        // IMetaFeld*> would fail on a stored const MetaFeld*.
        return static_cast<const IMetaFeld*>(getFeldNachUniqueName(textParameter(parameters, "UniqueName")));
    }
    if (key == kMetaContainer) {
        return static_cast<const IMetaContainer*>(getContainerNachPfad(textParameter(parameters, "Pfadname")));
    }
    if (key == kAnnotatedEntities) {
        std::map<std::string, std::string> entities = getAnnotierteEntitaeten(annotationParameter(parameters));
        // No match gives an empty any instead of an empty map.
        return entities.empty() ? boost::any() : std::move(entities);
    }
    return key == kAnnotationKey ? MetaEntity::getAnnotation(beschreibung_.annotations, parameters) : getWert(key);
}

// The assignment destroys the former reader, so pointers to it become invalid. The key is then
// stored again, as entity_ would otherwise keep the former answer.
void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
    reader_ = std::move(reader);
    entity_.setWert(kXMLReader, getXMLReader());
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
    writer_ = std::move(writer);
    entity_.setWert(kXMLWriter, getXMLWriter());
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (tableCache_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
            "ITableCache. This should not happen.");
    }
    return *tableCache_;
}

// The tree finds fields by unique name as well; comparing the path makes sure that only a path is
// accepted. getFeldNachUniqueName() does the reverse.
const MetaFeld* MetaDatenartVZApp::getFeldNachPfad(std::string_view path) const {
    const FormElement* element = tree_.find(path);
    return element != nullptr && element->isField && element->path == path ? &getFeld(*element) : nullptr;
}

const MetaFeld* MetaDatenartVZApp::getFeldNachUniqueName(std::string_view uniqueName) const {
    const FormElement* element = tree_.find(uniqueName);
    return element != nullptr && element->isField && element->name == uniqueName ? &getFeld(*element) : nullptr;
}

// Checks for a negative number before the cast to an unsigned index. With three fields, 0 to 2 are
// valid; -1 and 3 give null.
const MetaFeld* MetaDatenartVZApp::getFeldNachNummer(std::int32_t number) const {
    return number >= 0 && number < std::ssize(felder_) ? &felder_[static_cast<std::size_t>(number)] : nullptr;
}

// Needs no comparison like the field lookups, because a group has its path as its name.
const MetaContainer* MetaDatenartVZApp::getContainerNachPfad(std::string_view path) const {
    const FormElement* element = tree_.find(path);
    return element != nullptr && !element->isField ? &getContainer(*element) : nullptr;
}

// Maps the path of each group and field that has the annotation to its text, sorted by path. An
// entity without the annotation is left out.
std::map<std::string, std::string> MetaDatenartVZApp::getAnnotierteEntitaeten(std::string_view key) const {
    std::map<std::string, std::string> texts;
    const auto collect = [&texts, key](std::string_view path, Annotations annotations) {
        if (const std::optional<std::string_view> text = findAnnotation(annotations, key)) {
            texts[std::string(path)] = *text;
        }
    };
    for (const MetaContainer& container : container_) {
        collect(container.getSatz().pfadName, container.getSatz().annotations);
    }
    for (const MetaFeld& feld : felder_) {
        collect(feld.getSatz().pfadName, feld.getSatz().annotations);
    }
    // The data type itself has no path and is entered under the empty one.
    collect({}, beschreibung_.annotations);
    return texts;
}

}  // namespace vestrarules_54_0
