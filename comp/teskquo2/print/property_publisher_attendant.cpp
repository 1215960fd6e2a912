/*
 * Copies the properties of a field into local variables, under names that depend on the configured
 * mode. `beginIteration` sets the mode, and `processItem` then applies it to each property of the
 * field it is given. In one mode names pass unchanged; in the other they are translated through a
 * table, which can also suppress a property.
 */
#include "comp/teskquo2/print/property_publisher_attendant.h"

#include <algorithm>
#include <array>

#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "util/concat.h"
#include "util/letter_case.h"

namespace tesk::print2 {

namespace {

using Names = DataItemSetTesKData2;

// Marks a property that is known but deliberately left out. It is dropped without a log line,
// whereas a property missing from the table is logged as an error.
constexpr std::string_view kNotExported = "wird.nicht.exportiert";

struct Mapping {
    std::string_view property;
    std::string_view variable;
};

// Consulted in mapping mode only. Index properties have no row here because their names vary at
// the end; `mapPropertyName` handles them by prefix.
constexpr auto kMappingTable = std::to_array<Mapping>({
    {Names::getPropertyFeldkennung(), kVarFeldKennung},
    {Names::getPropertyKennzahl(), "feld.kennzahl"},
    {Names::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
    {Names::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
    {Names::getPropertyMzi(), "feld.mzi"},
    {Names::getPropertySachbereich(), "feld.sachbereich"},
    {Names::getPropertySonderdruck(), "feld.sonderdruck"},
    {Names::getPropertyUntersachbereich(), "feld.untersachbereich"},
    {Names::getPropertyWert(), "feld.wert"},
    {Names::getPropertyWertlaenge(), "feld.wert.laenge"},
    {Names::getPropertyFormat(), "feld.format"},
    {Names::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
    {Names::getPropertyFeldformat(), kNotExported},
    {Names::getPropertyReferenzId(), kNotExported},
});

// The variable keeps the type of the property: text, signed or unsigned number. A value of another
// type sets no variable and leaves a warning.
void publish(const Property& property, std::string_view variable, SimplyTypedMap& locals) {
    if (const auto* const text = std::get_if<std::string_view>(&property.value)) {
        locals.setStringVariable(variable, *text);
    } else if (const auto* const number = std::get_if<std::int32_t>(&property.value)) {
        locals.setIntVariable(variable, *number);
    } else if (const auto* const count = std::get_if<std::uint32_t>(&property.value)) {
        locals.setUnsignedVariable(variable, *count);
    } else {
        logLine(LogLevel::Warning, "Unerwartete Typinformation, Property nicht exportiert: ", property.name);
    }
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState& /*state*/, const SimplyTypedMap& configuration) {
    // Upper-casing makes the comparison independent of case, so "mapping" and "Mapping" both
    // select the table. Any other text selects pass-through.
    const bool wantsMapping = util::utf8str::toUpper(configuration.getText("exportModus")) == "MAPPING";
    exportModus_ = wantsMapping ? ExportModus::Mapping : ExportModus::Durchreichen;
}

void PropertyPublisherAttendant::processItem(FormatState& state, const DataField& field) {
    FormatStateVariables* const locals = state.getVariables(Scope::Local);
    const DataItemDataField* const item = asDataItemField(field);
    // Without a local scope the field is skipped with no message about the scope;
    // `asDataItemField` has already logged a field of the wrong kind.
    if (locals == nullptr || item == nullptr) {
        return;
    }
    for (const Property& property : item->getDataItem()) {
        const std::optional<std::string> variable = mapPropertyName(property.name);
        if (!variable) {
            logLine(LogLevel::Error, "Fehlende Information, worunter die Property [", property.name,
                    "] veroeffentlicht werden soll - wird ignoriert");
        } else if (*variable != kNotExported) {
            publish(property, *variable, *locals);
        }
    }
}

std::optional<std::string> PropertyPublisherAttendant::mapPropertyName(std::string_view property) const {
    // The table is bypassed here, so the properties it suppresses are published too.
    if (exportModus_ == ExportModus::Durchreichen) {
        return std::string(property);
    }
    // Whatever follows the prefix is carried over: a property with "2" after it becomes
    // "feld.index.2".
    if (property.starts_with(Names::getPropertyIndex())) {
        return util::concat(kVarFeldIndex, property.substr(Names::getPropertyIndex().size()));
    }
    const auto* const mapping = std::ranges::find(kMappingTable, property, &Mapping::property);
    return mapping != kMappingTable.end() ? std::optional<std::string>(mapping->variable) : std::nullopt;
}

}  // namespace tesk::print2
