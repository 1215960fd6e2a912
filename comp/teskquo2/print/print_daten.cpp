/*
 * Answers the engine's queries from two sources: the values in values_, arranged once by the
 * constructor, and the field descriptions in meta_, found by path. getKennzahl and getSachbereich
 * need both, since a value in the data can select the variant. Missing data mostly gives a neutral
 * answer such as empty text, null or the unchanged key; getWertByName instead aborts printing for
 * an unknown field. After construction only the switch for suppressing Kennzahl and Sachbereich
 * changes.
 */
#include "comp/teskquo2/print/print_daten.h"

#include <utility>

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/print/print_exceptions.h"
#include "comp/teskquo2/quo_daten_iterator.h"
#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/meta/formal_ungueltig_exception.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "util/concat.h"

namespace tesk::quo2 {

using namespace vestrarules_54_0;

namespace {

IdentifierView toIdentifier(const PrintDaten::Item& item) {
    return {item.getPath(), item.getIndices(), item.getLieferung()};
}

// Empty for an element without a format, so getOberflaechenwert treats such a field as no
// enumeration.
std::string_view feldtypOf(const IMetaFeld& feld) {
    const IFormatDefinition* const format = feld.getElement().format;
    return format != nullptr ? format->getFeldtyp() : "";
}

// Value is deduced from `absent` and must be exactly the stored type, or boost::any_cast throws.
// getFormat therefore passes std::string() and not "", which would deduce an array.
template <typename Value>
Value annotationOr(const IMetaFeld& feld, std::string_view key, const Value& absent) {
    const boost::any value = feld.getWert(key);
    return value.empty() ? absent : boost::any_cast<Value>(value);
}

}  // namespace

PrintDaten::PrintDaten(const QUODaten& block, std::int32_t blockIndex, std::int32_t blockCount,
                       const IMetaDatenartVZApp& meta, const plugin2::iface::IProcessingParameters& parameters,
                       std::string fileName, const plugin2::iface::IDefdaten& defdaten)
    : block_(block),
      blockIndex_(blockIndex),
      blockCount_(blockCount),
      meta_(meta),
      parameters_(parameters),
      defdaten_(defdaten),
      fileName_(std::move(fileName)),
      values_(reindexForPrint(block, meta.getValidierung())) {
    // Takes effect in getOberflaechenwert, which hands darstellung_ to the field's conversion.
    darstellung_.setParameter("KonvertiereEnumerationen", "j");
}

std::string_view PrintDaten::getWert(const Item& item) const {
    // A missing value and an empty one look the same to the caller; containsWert tells whether
    // there is an entry.
    return values_.werte.find(toIdentifier(item)).value_or("");
}

std::string_view PrintDaten::getReferenzId(const Item& item) const {
    return values_.referenzIds.find(toIdentifier(item)).value_or("");
}

std::string PrintDaten::getIdentifierText(const Item& item) const {
    return block_.getIdentifierText(toIdentifier(item));
}

std::unique_ptr<PrintDaten::Iterator> PrintDaten::createIterator() const {
    return std::make_unique<QUODatenIterator>(values_.werte);
}

std::unique_ptr<PrintDaten::Iterator> PrintDaten::createIteratorAt(std::string_view path) const {
    // Paths start with a slash. A bare field name gives null, and so containsWert returns false
    // for it.
    if (!path.starts_with('/')) {
        return nullptr;
    }
    const auto start = values_.werte.findCursor(QUOIdentifier::firstOccurrence(std::string(path), isZ47DV()));
    return start ? std::make_unique<QUODatenIterator>(*start) : nullptr;
}

bool PrintDaten::containsWert(std::string_view path) const {
    return createIteratorAt(path) != nullptr;
}

std::string_view PrintDaten::getWertByName(std::string_view feldName) const {
    std::optional<std::string> path = getFeldPfad(feldName);
    // Only a name without a path aborts. A field that the form knows but that has no value gives
    // empty text.
    if (!path) {
        throw print2::AbortPrintException(
            util::concat("Feld \"", feldName, "\" ist nicht in Daten vorhanden oder ist nicht eindeutig."));
    }
    return getWert(QUOIdentifier::firstOccurrence(std::move(*path)));
}

std::optional<std::string> PrintDaten::getFeldPfad(std::string_view feldName) const {
    // Asks the metadata directly and not through findFeld, so an unknown name gives null without a
    // warning.
    const IMetaFeld* const feld = meta_.getValidierung().findMetaFeld(feldName);
    return feld != nullptr ? std::optional<std::string>(feld->getSatz().pfadName) : std::nullopt;
}

std::string PrintDaten::getFeldtyp(const Item& item) const {
    const IMetaFeld* const feld = findFeld(item.getPath());
    return std::string(feld != nullptr ? feldtypOf(*feld) : "");
}

std::string PrintDaten::getSonderdruck(const Item& item) const {
    const IMetaFeld* const feld = findFeld(item.getPath());
    return std::string(feld != nullptr ? feld->getSatz().sonderdruck : "");
}

std::string PrintDaten::getFormat(const Item& item) const {
    const IMetaFeld* const feld = findFeld(item.getPath());
    return feld != nullptr ? annotationOr(*feld, format_property::kFormat, std::string()) : "";
}

std::int32_t PrintDaten::getNachkommastellen(const Item& item) const {
    const IMetaFeld* const feld = findFeld(item.getPath());
    // The two fallbacks differ: -1 means that a known field has no such annotation, 0 that the
    // field is unknown.
    return feld != nullptr ? annotationOr(*feld, format_property::kNachkommastellen, -1) : 0;
}

std::string_view PrintDaten::getKennzahl(const Item& item) const {
    // While suppressed, the field is not even looked up, so the result is empty and no warning is
    // logged.
    const IMetaFeld* const feld = sbKzUnterdrueckt_ ? nullptr : findFeld(item.getPath());
    return feld != nullptr ? feld->getSbKzKennzahl(item.getIndices(), getSbKzIndexValue(*feld, item)) : "";
}

std::string_view PrintDaten::getSachbereich(const Item& item) const {
    const IMetaFeld* const feld = sbKzUnterdrueckt_ ? nullptr : findFeld(item.getPath());
    return feld != nullptr ? feld->getSbKzSachbereich(item.getIndices(), getSbKzIndexValue(*feld, item)) : "";
}

std::string PrintDaten::getOberflaechenwert(std::string_view path, std::string_view key) const {
    const IMetaFeld* const feld = findFeld(path);
    if (feld == nullptr) {
        return std::string(key);
    }
    // Only enumerations have display texts. For other fields, as for unknown ones and undefined
    // keys, the key itself is returned, so the caller gets something to print.
    if (feldtypOf(*feld) != "Enumeration") {
        logLine(LogLevel::Info, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", path);
        return std::string(key);
    }
    try {
        return feld->konvertiereWert(key, darstellung_, true, nullptr);
    } catch (const FormalUngueltigException&) {
        logLine(LogLevel::Warning, "Schluesselwert '", key, "' ist fuer ", path, " nicht definiert");
        return std::string(key);
    }
}

bool PrintDaten::isZ47DV() const {
    return meta_.getBeschreibung().z47dv;
}

const IMetaFeld* PrintDaten::findFeld(std::string_view path) const {
    const IMetaFeld* const feld = meta_.getValidierung().findMetaFeld(path);
    // Internal fields have an underscore after the slash, as in "/_x", and are expected to lack
    // metadata. The size check keeps path[1] within bounds for "" and "/".
    const bool isInternal = path.size() > 1 && path[1] == '_';
    if (feld == nullptr && !isInternal) {
        logLine(LogLevel::Warning, "Meta-Informationen zum Feld ", path, " nicht gefunden");
    }
    return feld;
}

std::string_view PrintDaten::getSbKzIndexValue(const IMetaFeld& feld, const Item& item) const {
    const std::string_view name = feld.getSatz().indexFieldRequired4SbKzQuery;
    const FormElement* const indexField = name.empty() ? nullptr : meta_.getValidierung().findElement(name);
    // Reached when the field names no index field or the form has no such element; the variant is
    // then queried with an empty value.
    if (indexField == nullptr) {
        return {};
    }
    // The index field is sought in the same outer groups as the item, in its first occurrence.
    // With three layers, the item's outer indices 2 and 4 are kept and 1 is added: 2, 4, 1.
    IndexVector indices = sliceIndices(item.getIndices(), 0, indexField->layerCount() - 1);
    indices.push_back(1);
    return values_.werte.find(IdentifierView(indexField->path, indices)).value_or("");
}

}  // namespace tesk::quo2
