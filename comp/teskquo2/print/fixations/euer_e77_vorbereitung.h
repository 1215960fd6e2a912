// The fixation of the annex EÜR: it settles the document type and the adviser's block, and runs that of declarations.
// The engine owns it for one evaluation; one thread uses it.
#pragma once

#include "hostapi/print/fixation_external_class.h"

namespace tesk::euer_e77 {

class EUER_E77_Vorbereitung final : public print2::FormatFixationExternalClass {
public:
    void evaluate(print2::FormatState& state, const print2::SimplyTypedMap& fixationVariables,
                  print2::SimplyTypedMap& exportVariables) override;

private:
    static void exportAdviser(print2::FormatState& state, print2::SimplyTypedMap& exportVariables);
    /// For the years in which documents had no type.
    static void exportFormerAdviser(print2::FormatState& state, print2::SimplyTypedMap& exportVariables);
};

}  // namespace tesk::euer_e77
