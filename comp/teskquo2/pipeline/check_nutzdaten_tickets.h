// Checks that the tickets of the data blocks are unique and, where there are several, fit for use in file names.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class CheckNutzdatenTickets final : public IProcessingStep {
public:
    TeskErrorCode process(IProcessingData& data, const ProcessingContext& context, IResultSink& sink) override;
};

}  // namespace tesk::quo2
