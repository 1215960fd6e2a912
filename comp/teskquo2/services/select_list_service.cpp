/*
 * Collects the proposed values of open enumeration fields from the meta data and writes them as
 * one XML document. getSelectList looks up a single field if one is named, and otherwise walks all
 * containers of the form. Both ways fill a SelectListWriter, which holds the lists until
 * collecting has ended. Only then is the output touched, and only if there is at least one list.
 */
#include "comp/teskquo2/services/select_list_service.h"

#include <map>
#include <vector>

#include "comp/teskquo2/host_logger.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "util/xml/xml_stream_writer.h"

namespace tesk::quo2 {

using namespace vestrarules_54_0;

namespace {

constexpr std::string_view kNamespace = "http://vestra.example/TeskXML/1.0/TeskGetAuswahlListen";

using Texts = std::vector<std::string>;
using Containers = std::vector<const IMetaContainer*>;
using Fields = std::vector<const IMetaFeld*>;

/// The empty value where the entity has none.
template <typename Value>
Value propertyOf(const IMetaEntity& entity, std::string_view key) {
    // The cast demands exactly the stored type: a property held as another type than Value throws
    // boost::bad_any_cast, and only a missing one yields the empty value.
    const boost::any value = entity.getWert(key);
    return value.empty() ? Value{} : boost::any_cast<Value>(value);
}

// The map sorts the lists by key, so the document follows the keys and not the order of the form.
class SelectListWriter {
public:
    /// A key that has a list keeps it.
    void addList(std::string key, Texts values) { lists_.insert({std::move(key), std::move(values)}); }

    /// Says whether there was a list to write.
    bool appendTo(std::string& output) const {
        // Leaves before the XML writer exists, so that an empty result adds no bare root element
        // to the output.
        if (lists_.empty()) {
            return false;
        }
        util::xml::XmlStreamWriter xml(output, "UTF-8", true);
        xml.setDefaultNamespace(std::string(kNamespace));
        xml.writeStartDocument();
        xml.writeStartElement(kNamespace, "TeskGetAuswahlListen");
        for (const auto& [key, values] : lists_) {
            xml.writeStartElement(kNamespace, "AuswahlListe");
            xml.writeElement(kNamespace, "Feldkennung", key);
            for (const std::string& value : values) {
                xml.writeElement(kNamespace, "ListenElement", value);
            }
            xml.writeEndElement();
        }
        xml.writeEndDocument();
        return true;
    }

private:
    std::map<std::string, Texts> lists_;
};

std::string getFeldtyp(const IMetaFeld& field) {
    return propertyOf<std::string>(field, "Feldtyp");
}

void addIfOpenEnumeration(const IMetaFeld& field, std::string_view key, SelectListWriter& writer) {
    // Other field types are passed over without an error. A known field of such a type therefore
    // gives TESK_OK with no list, which getSelectList turns into "no data".
    if (getFeldtyp(field) == "NichtAbgeschlosseneEnumeration") {
        writer.addList(std::string(key), propertyOf<Texts>(field, "EnumerationWerte"));
    }
}

void collectFields(const IMetaContainer& container, Fields& fields) {
    const auto own = propertyOf<Fields>(container, "FelderListe");
    // A container's own fields come before those of its inner containers. With equal keys this
    // decides which list is kept, since the writer keeps the first.
    fields.insert(fields.end(), own.begin(), own.end());
    for (const IMetaContainer* const inner : propertyOf<Containers>(container, "ContainerListe")) {
        collectFields(*inner, fields);
    }
}

void logUnknownField(LogLevel level, std::string_view field) {
    logLine(level, "Keine Informationen zu Feld ", field, " gefunden.");
}

TeskErrorCode addOneField(const IMetaDatenartVZApp& meta, std::string_view nameOrPath, SelectListWriter& writer) {
    const IMetaFeld* const field = meta.getValidierung().findMetaFeld(nameOrPath);
    if (field == nullptr) {
        logUnknownField(LogLevel::Debug, nameOrPath);
        return TESK_GLOBAL_KEINE_DATEN_VORHANDEN;
    }
    // The list is filed under the name or path exactly as the host asked for it.
    addIfOpenEnumeration(*field, nameOrPath, writer);
    return TESK_OK;
}

TeskErrorCode addAllFields(const IMetaDatenartVZApp& meta, SelectListWriter& writer) {
    // A missing Z47DV counts as false, so the key is then "Name".
    const std::string_view keyProperty = propertyOf<bool>(meta, "Z47DV") ? "PfadName" : "Name";
    Fields fields;
    for (const IMetaContainer* const formPart : propertyOf<Containers>(meta, "ContainerListe")) {
        collectFields(*formPart, fields);
    }
    for (const IMetaFeld* const field : fields) {
        const boost::any key = field->getWert(keyProperty);
        // The key is needed before the field's type is looked at, so even a field without an
        // enumeration ends the walk here.
        if (key.empty()) {
            logUnknownField(LogLevel::Error, "Feldkennung");
            return TESK_GLOBAL_INTERNER_FEHLER;
        }
        addIfOpenEnumeration(*field, boost::any_cast<const std::string&>(key), writer);
    }
    return TESK_OK;
}

}  // namespace

TeskErrorCode SelectListService::getSelectList(std::string_view field, std::string& output) const {
    const ScopedTrace trace(LogLevel::Info, "tesk::quo2::SelectListService::getSelectList");
    SelectListWriter writer;
    const TeskErrorCode code = field.empty() ? addAllFields(meta_, writer) : addOneField(meta_, field, writer);
    // appendTo stands first so that lists gathered before an error are still written; the caller
    // then gets them together with the error code.
    if (writer.appendTo(output) || code != TESK_OK) {
        return code;
    }
    logLine(LogLevel::Info, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
    return TESK_GLOBAL_KEINE_DATEN_VORHANDEN;
}

}  // namespace tesk::quo2
