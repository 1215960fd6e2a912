/*
 * Keeps the Sachbereich of the last field that had one in a global variable, against which
 * Basic_Bedingung::istSachbereichswechsel compares the current field.
 */
#include "comp/teskquo2/print/erkl_iterator_attendant.h"

#include "comp/teskquo2/print/state_access.h"
#include "hostapi/print/variable_names.h"

namespace tesk::print2 {

void ErklIteratorAttendant::afterItem(FormatState& state, const DataField& field) {
    // A field without a Sachbereich leaves the remembered one standing.
    if (!field.hasSachbereich()) {
        return;
    }
    if (FormatStateVariables* const globals = getVariables(state, Scope::Global)) {
        globals->setStringVariable(getContext_KEY_LETZTER_SB(), field.getSachbereich());
        logLine(LogLevel::Debug, "Setze >", getContext_KEY_LETZTER_SB(), "< auf >", field.getSachbereich(), "<");
    }
}

}  // namespace tesk::print2
