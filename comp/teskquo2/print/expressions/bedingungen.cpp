/*
 * Decides which layouts apply, from two sources: the global variables for questions on the
 * document, and the service's current field for the rest. The variables for operating mode and
 * signature are those that BaseFixation2::evaluate sets, so these answers depend on its having
 * run. The field conditions only combine the helpers of Basic_Bedingung. In the chains of && the
 * null checks come first, and their order also decides whether a later check that can throw is
 * reached.
 */
#include "comp/teskquo2/print/expressions/bedingungen.h"

#include "comp/teskquo2/print/print_exceptions.h"
#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "util/letter_case.h"

namespace tesk::print2 {

namespace {

const FormatStateVariables& requireGlobals(const FormatStateVariables* globals) {
    if (globals == nullptr) {
        throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.");
    }
    return *globals;
}

const DataField* requireDataItemField(const DataSetServiceTesKDataImpl& service) {
    // The cast of a null pointer gives null, so a missing current field throws just as a field of
    // another type does.
    const auto* const field = dynamic_cast<const DataItemDataField*>(service.getCurrentDataField());
    if (field == nullptr) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!");
    }
    return field;
}

bool isSigned(const FormatStateVariables& globals) {
    return globals.getText(kVarIstSigniert) == kJa;
}

}  // namespace

bool Bedingung_fuerFABestimmt::evaluate(FormatState& state) const {
    const FormatStateVariables* const globals = getVariables(state, Scope::Global);
    if (globals == nullptr || getDataSetService(state) == nullptr) {
        return false;
    }
    const std::optional<std::string> mode = globals->getStringVariable(kVarBetriebsmodus);
    // An absent mode does not compare equal to the server's, so it passes on to the check for an
    // unknown mode.
    if (mode == kBetriebsmodusServer) {
        return false;
    }
    // A mode that was never set is treated like one explicitly marked as unknown.
    const bool isModeUnknown = !mode || mode == kBetriebsmodusUnbekannt;
    if (isModeUnknown) {
        logLine(LogLevel::Error,
                "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
                "ausgegangen, dass fuer FA bestimmt ist");
    }
    if (!globals->hasVariable(getTESKPRINT2_CONTEXT_PRINT_MODE()) || !globals->hasVariable(kVarIstSigniert)) {
        logLine(LogLevel::Error, ">", getTESKPRINT2_CONTEXT_PRINT_MODE(), "< oder >", kVarIstSigniert,
                "< ist nicht gesetzt");
        // With one of the two variables missing, only an unknown mode still answers true; a known
        // one answers false.
        return isModeUnknown;
    }
    // An unknown mode is enough by itself. Otherwise the print has to be live and unsigned: a live
    // client print gives true when unsigned and false when signed, and a preview gives false
    // either way.
    return isModeUnknown || (getPrintMode(*globals) == PrintMode::Live && !isSigned(*globals));
}

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state) const {
    const FormatStateVariables& globals = requireGlobals(getVariables(state, Scope::Global));
    // Here the mode must be the client's; an unknown one gives false, unlike in
    // Bedingung_fuerFABestimmt.
    return globals.getText(kVarBetriebsmodus) == kBetriebsmodusClient
           && globals.getText(kVarDokumentTyp) != kDokumentFzd && getPrintMode(globals) == PrintMode::Live
           && isSigned(globals);
}

bool Bedingung_istVorschau::evaluate(FormatState& state) const {
    const FormatStateVariables& globals = requireGlobals(getVariables(state, Scope::Global));
    const std::string mode = globals.getText(kVarBetriebsmodus);
    // Every print mode but Live counts as a preview, so Debug and Unknown do too. An unknown
    // operating mode is accepted like the client's.
    return (mode == kBetriebsmodusClient || mode == kBetriebsmodusUnbekannt)
           && globals.getText(kVarDokumentTyp) != kDokumentFzd && getPrintMode(globals) != PrintMode::Live;
}

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState& state) const {
    const FormatStateVariables* const globals = getVariables(state, Scope::Global);
    // Only the presence of the transmission date is tested, not its value.
    return globals != nullptr && getDataSetService(state) != nullptr && globals->hasVariable(kVarUebermittlungsdatum)
           && isSigned(*globals);
}

bool Bedingung_istFZDoderKEeU::evaluate(FormatState& state) const {
    const FormatStateVariables* const globals = getVariables(state, Scope::Global);
    // Upper-casing lets "ja", "Ja" and "JA" all negate. Without the parameter the condition is not
    // negated.
    const bool isNegated = util::utf8str::toUpper(getParameter("negiert").value_or("")) == "JA";
    // The inequality flips the answer when negated: a closing block gives true, but with "ja" it
    // gives false. Without global variables the answer is false in both cases.
    return globals != nullptr && hasClosingBlock(*globals) != isNegated;
}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(FormatState& state) const {
    const auto* const service = getDataSetService(state);
    return service != nullptr && hatKennzahl(service->getCurrentDataField()) && istSachbereichswechsel(state);
}

bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(FormatState& state) const {
    const auto* const service = getDataSetService(state);
    // Together with the condition above, this splits the fields with a Kennzahl in two: for each,
    // exactly one of them is true. A field without a Sachbereich is no change and therefore lands
    // here.
    return service != nullptr && hatKennzahl(service->getCurrentDataField()) && !istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(FormatState& state) const {
    const auto* const service = getDataSetService(state);
    return service != nullptr && hatMzi1(service->getCurrentDataField());
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(FormatState& state) const {
    const auto* const service = getDataSetService(state);
    return service != nullptr && hatMzi1(service->getCurrentDataField()) && istSachbereichswechsel(state);
}

bool Bedingung_hatUSB::evaluate(FormatState& state) const {
    const auto* const service = getDataSetService(state);
    const FormatStateVariables* const globals = service != nullptr ? getVariables(state, Scope::Global) : nullptr;
    // The closing block is tested before the field's type, so a document that has one answers
    // false without the exception.
    return globals != nullptr && !hasClosingBlock(*globals) && hatUsb(requireDataItemField(*service), state);
}

bool Bedingung_hatUSB_hatKennzahl::evaluate(FormatState& state) const {
    const auto* const service = getDataSetService(state);
    // The type check runs first, so a wrong field throws even if it has no Kennzahl.
    return service != nullptr && hatKennzahl(requireDataItemField(*service))
           && hatUsb(service->getCurrentDataField(), state);
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState& state) const {
    const auto* const service = getDataSetService(state);
    return service != nullptr && hatMzi1(requireDataItemField(*service)) && istSachbereichswechsel(state)
           && hatUsb(service->getCurrentDataField(), state);
}

}  // namespace tesk::print2
