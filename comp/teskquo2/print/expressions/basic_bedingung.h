// The questions from which the plug-in's layout conditions are put together.
// The engine owns a condition; one thread uses it. What is missing in the render state is logged and answers false.
#pragma once

#include "hostapi/print/conditional_assignment_predicate.h"

namespace tesk::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    /// These two may answer null.
    static const DataSetServiceTesKDataImpl* getDataSetService(FormatState& state);
    static const FormatStateVariables* getVariables(FormatState& state, Scope scope);

    // `field` is null where none is being printed.

    static bool hatKennzahl(const DataField* field);
    static bool hatMzi1(const DataField* field);
    /// A document with a closing block has no USB columns.
    static bool hatUsb(const DataField* field, FormatState& state);
    /// Whether the current field begins a new Sachbereich.
    static bool istSachbereichswechsel(FormatState& state);
};

}  // namespace tesk::print2
