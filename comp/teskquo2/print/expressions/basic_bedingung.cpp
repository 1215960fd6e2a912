/*
 * Answers simple questions about the field being printed, from which the conditions in
 * bedingungen.cpp are built. The data-set service supplies the current field, the global variables
 * supply what is known of the document and of earlier fields. If one of these is missing, the
 * answer is false. The check for a new Sachbereich relies on ErklIteratorAttendant::afterItem,
 * which stores the value only after an item, so the question has to be asked before that.
 */
#include "comp/teskquo2/print/expressions/basic_bedingung.h"

#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"

namespace tesk::print2 {

namespace {

bool isPresent(const DataField* field) {
    if (field == nullptr) {
        logLine(LogLevel::Debug, "keine Daten vorhanden");
    }
    return field != nullptr;
}

}  // namespace

const DataSetServiceTesKDataImpl* Basic_Bedingung::getDataSetService(FormatState& state) {
    return findDataSetService(state, "Bedingung wird ignoriert");
}

const FormatStateVariables* Basic_Bedingung::getVariables(FormatState& state, Scope scope) {
    const FormatStateVariables* const variables = state.getVariables(scope);
    if (variables == nullptr) {
        logLine(LogLevel::Error, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                " nicht zugreifen - Bedingung wird ignoriert!");
    }
    return variables;
}

bool Basic_Bedingung::hatKennzahl(const DataField* field) {
    if (!isPresent(field) || !field->hasKennzahl()) {
        return false;
    }
    logLine(LogLevel::Debug, "eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::hatMzi1(const DataField* field) {
    if (!isPresent(field)) {
        return false;
    }
    const std::optional<std::int32_t> mzi = field->getMzi();
    if (!mzi) {
        logLine(LogLevel::Debug, "kein Mzi");
    } else if (mzi == 1) {
        logLine(LogLevel::Debug, "Mzi ist 1");
    }
    // An empty optional never equals 1, so a missing Mzi gives false here without a check of its
    // own.
    return mzi == 1;
}

bool Basic_Bedingung::hatUsb(const DataField* field, FormatState& state) {
    if (!isPresent(field) || getDataSetService(state) == nullptr) {
        return false;
    }
    const FormatStateVariables* const globals = getVariables(state, Scope::Global);
    if (globals == nullptr || hasClosingBlock(*globals)) {
        return false;
    }
    const bool hasUsb = field->hasUntersachbereich();
    logLine(LogLevel::Debug, hasUsb ? "hat USB" : "hat kein USB");
    return hasUsb;
}

bool Basic_Bedingung::istSachbereichswechsel(FormatState& state) {
    const DataSetServiceTesKDataImpl* const service = getDataSetService(state);
    // A missing service also leaves this null, so the one test below covers both and keeps the
    // service from being used when null.
    const FormatStateVariables* const globals = service != nullptr ? getVariables(state, Scope::Global) : nullptr;
    if (globals == nullptr || !isPresent(service->getCurrentDataField())) {
        return false;
    }
    const std::string_view current = service->getCurrentDataField()->getSachbereich();
    if (current.empty()) {
        logLine(LogLevel::Debug, "Kein aktueller Sachbereich");
        return false;
    }
    const std::optional<std::string> last = globals->getStringVariable(getContext_KEY_LETZTER_SB());
    if (!last) {
        logLine(LogLevel::Debug, "Kein vorangangener Sachbereich");
        // Nothing has been remembered yet, so the first field with a Sachbereich counts as a
        // change.
        return true;
    }
    logLine(LogLevel::Debug, "Letzter Sachbereich ist=", *last);
    // With "A" remembered, a current "A" gives false and a current "B" gives true.
    if (current == *last) {
        return false;
    }
    logLine(LogLevel::Debug, "Aktueller Sachbereich ist=", current);
    return true;
}

}  // namespace tesk::print2
