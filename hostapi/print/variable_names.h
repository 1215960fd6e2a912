// The names of the print variables and field properties that the engine defines, and the print modes.
// Constants; threads may share them.
#pragma once

#include <cstdint>
#include <string_view>

namespace tesk::print2 {

enum class PrintMode : std::int32_t { Unknown = 0, Preview = 1, Live = 2, Debug = 3 };

// Global variables that the engine sets before it runs the fixation.

/// A `PrintMode`, as a signed number.
constexpr std::string_view getTESKPRINT2_CONTEXT_PRINT_MODE() {
    return "tesk.print.modus";
}
/// The engine's version as a text of the form "1, 2, 3, 0".
inline constexpr std::string_view kEngineVersionVariable = "tesk.print.teskPrintVersion";
/// The text "1" on a server, "2" on a client.
inline constexpr std::string_view kOperatingModeVariable = "tesk.betriebsmodus";

/// A global text that an attendant sets: the Sachbereich of the last printed field that had one.
constexpr std::string_view getContext_KEY_LETZTER_SB() {
    return "letzterSachbereich";
}

// Texts that an attendant sets in the scope of a field, for the layouts to print.

constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE() {
    return "ausgabe.wert";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY() {
    return "ausgabe.sachbereichsschluessel";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SB() {
    return "ausgabe.sachbereich";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZ() {
    return "ausgabe.kennzahl";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE() {
    return "ausgabe.kennzahlwert";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_RABEMARKIERUNG() {
    return "ausgabe.rabemarkierung";
}

/// The names of a data item's properties. Headings need the Feldkennung and the indices; the others are optional.
struct DataItemSetTesKData2 {
    /// The field's path, as a text.
    static constexpr std::string_view getPropertyFeldkennung() { return "Feldkennung"; }
    /// Followed by a position counted from 0, as in "Index0": that index of the occurrence, as a signed number.
    static constexpr std::string_view getPropertyIndex() { return "Index"; }

    static constexpr std::string_view getPropertyKennzahl() { return "Kennzahl"; }
    static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "KennzahlIgnoriert"; }
    static constexpr std::string_view getPropertyLfdnr_vordruck() { return "LfdNrVordruck"; }
    static constexpr std::string_view getPropertyMzi() { return "Mzi"; }
    static constexpr std::string_view getPropertySachbereich() { return "Sachbereich"; }
    static constexpr std::string_view getPropertySonderdruck() { return "Sonderdruck"; }
    static constexpr std::string_view getPropertyUntersachbereich() { return "Untersachbereich"; }
    static constexpr std::string_view getPropertyWert() { return "Wert"; }
    static constexpr std::string_view getPropertyWertlaenge() { return "Wertlaenge"; }
    static constexpr std::string_view getPropertyFormat() { return "Format"; }
    static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "AnzahlNachkommastellen"; }
    static constexpr std::string_view getPropertyFeldformat() { return "Feldformat"; }
    static constexpr std::string_view getPropertyReferenzId() { return "ReferenzId"; }
};

}  // namespace tesk::print2
