// The print variables of a tax declaration: tax number, year, issue date, signature block and output file name.
// A form's own fixation keeps one on its stack for one evaluation; one thread uses it.
#pragma once

#include "hostapi/print/fixation_external_class.h"

namespace tesk::print2 {

class ErklVorbereitung final : public FormatFixationExternalClass {
public:
    /// The document type must have been exported already. Throws `PrintException` without global variables.
    void evaluate(FormatState& state, const SimplyTypedMap& fixationVariables,
                  SimplyTypedMap& exportVariables) override;
};

}  // namespace tesk::print2
