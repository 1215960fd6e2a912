// The constant records that describe a form: its data type, its groups and its fields.
// A form keeps them in static tables, which must outlive the meta data built from them. Threads may share them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rulesruntime/formal/format_parameters.h"

namespace vestrarules_54_0 {

struct Annotation {
    std::string_view key;
    std::string_view value;
};

/// Of two annotations with the same key the later one holds.
using Annotations = std::span<const Annotation>;

constexpr std::optional<std::string_view> findAnnotation(Annotations annotations, std::string_view key) {
    std::optional<std::string_view> value;
    for (const Annotation& annotation : annotations) {
        if (annotation.key == key) {
            value = annotation.value;
        }
    }
    return value;
}

/// The element name that a path ends in; the whole text if it has no "/".
constexpr std::string_view letzterPfadteil(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// What stands in for the tax year of a data type that has none.
inline constexpr std::int32_t kYearWithoutVZ = 2000;

struct MetaDatenartBeschreibung {
    std::string_view generatorVersion;
    char dezimaltrenner = ',';
    std::string_view datenart;
    /// The tax year, or 0.
    std::int32_t vz = 0;
    /// The data type starts on 1 January of this year.
    std::uint16_t startJahr = kYearWithoutVZ;
    std::string_view appVersion;
    std::string_view anwendung;
    std::string_view version;
    std::string_view branchUrsprung;
    /// Whether the tax year rather than the application's version tells the editions of the form apart.
    bool vzBasiert = true;
    bool eXMLRootGroupLevelAsRoot = false;
    std::string_view eXMLRootElementName;
    std::string_view eXMLSchemaSpecificationVersion;
    std::string_view dvlNamespace;
    std::string_view anhaengeVersion;
    std::string_view anhaengeNamespace;
    bool z47dv = true;
    Annotations annotations;
};

/// A group. Its parent stands before it in the table.
struct MetaContainerSatz {
    static constexpr std::int32_t kNoUsb = -1;

    std::string_view pfadName;
    /// How often the group may occur; 0 publishes no limit.
    std::int32_t maxIndex = 1;
    /// The names or paths of the fields that tell the repetitions apart, separated by commas.
    std::string_view indexFields;
    /// The greatest delivery index of a form part.
    std::int32_t maxUsb = kNoUsb;
    /// The path of the field that carries a form part's delivery index.
    std::string_view usbIndexFeld;
    Annotations annotations;
};

/// The subject area and the code under which one occurrence of a field is printed.
struct SbKzSatz {
    /// The indices of the field's repeated layers, outermost first.
    std::array<std::int32_t, 5> indices = {-1, -1, -1, -1, -1};
    std::string_view sachbereich;
    std::string_view kennzahl;
};

/// A field. Its position in the table is its number ("Validierung").
struct MetaFeldSatz {
    std::string_view uniqueName;
    std::string_view pfadName;
    /// Fields that point to the same record share one format definition. Null for a field without a format.
    const FormatParameterSatz* format = nullptr;
    /// How often the field itself may occur.
    std::int32_t maxZeile = 1;
    /// The layer that print maps to the delivery index, or -1.
    std::int32_t hierarchyLevel4UsbMapping = -1;
    std::string_view formatKennzeichen;
    std::string_view sonderdruck;
    /// "J" or "P" marks a field that the sender must not deliver.
    std::string_view eingefuegtKennzeichen;
    /// The line on the paper form.
    std::string_view vordruckZeilennummer;
    /// A transient field is never written to a payload.
    bool transientField = false;
    bool explicitlyMandatory = false;
    bool indexField = false;
    /// The enumerated field whose value selects among the entries of `sbKz`.
    std::string_view indexFieldRequired4SbKzQuery;
    /// The layers, counted from 0, whose repetitions all share the entry of the first.
    std::span<const std::int32_t> sbKzRepetition1;
    std::span<const SbKzSatz> sbKz;
    std::string_view customErrorMessageForRequired;
    Annotations annotations;
};

}  // namespace vestrarules_54_0
