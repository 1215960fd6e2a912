// The print variables that one print class writes and another reads, and what their values mean.
// Constants and pure functions; any thread may use them.
#pragma once

#include <string_view>

#include "hostapi/print/variable_names.h"
#include "hostapi/print/variables.h"

namespace tesk::print2 {

inline constexpr std::string_view kJa = "ja";
inline constexpr std::string_view kNein = "nein";

inline constexpr std::string_view kVarPluginName = "tesk.print.PluginName";
inline constexpr std::string_view kVarPluginVersion = "tesk.print.PluginVersion";
inline constexpr std::string_view kVarIstSigniert = "export.steuerfall.istSigniert";
inline constexpr std::string_view kVarUebermittlungsdatum = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view kVarVeranlagungszeitraum = "export.meta.veranlagungszeitraum";
inline constexpr std::string_view kVarCopyright = "export.meta.copyright";
inline constexpr std::string_view kVarPrefixSteuernummer = "prefix.steuernummer";

inline constexpr std::string_view kVarVordruckNr = "vordrucknr";
inline constexpr std::string_view kVarAktuellerUsb = "untersachbereich.aktuellerUSB";
inline constexpr std::string_view kVarFeldKennung = "feld.kennung";
/// Followed by a position counted from 0.
inline constexpr std::string_view kVarFeldIndex = "feld.index.";

inline constexpr std::string_view kVarBetriebsmodus = "export.teskprint.betriebsmodus";
inline constexpr std::string_view kBetriebsmodusClient = "client";
inline constexpr std::string_view kBetriebsmodusServer = "server";
inline constexpr std::string_view kBetriebsmodusUnbekannt = "unbekannt";

inline constexpr std::string_view kVarDokumentTyp = "export.dokument.typ";
/// An adviser took part.
inline constexpr std::string_view kDokumentFzd = "FZD";
/// An authenticated transmission without an adviser.
inline constexpr std::string_view kDokumentFzdOhneBerater = "FZDoMStB";
inline constexpr std::string_view kDokumentKe = "KE";
inline constexpr std::string_view kDokumentKeEu = "KEeU";

/// What the name of an adviser's variable ends in when it belongs to the closing block.
inline constexpr std::string_view kClosingBlockSuffix = ".ende";

/// Whether the document is of a type that ends with a block for the adviser and the signatures.
inline bool hasClosingBlock(const SimplyTypedMap& variables) {
    const std::string type = variables.getText(kVarDokumentTyp);
    return type == kDokumentFzd || type == kDokumentFzdOhneBerater || type == kDokumentKeEu;
}

/// An absent mode is the unknown one. The engine may have set a number that names no mode.
inline PrintMode getPrintMode(const SimplyTypedMap& globals) {
    return static_cast<PrintMode>(globals.getIntVariable(getTESKPRINT2_CONTEXT_PRINT_MODE()).value_or(0));
}

}  // namespace tesk::print2
