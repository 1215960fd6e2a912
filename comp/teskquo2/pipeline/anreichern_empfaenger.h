// Addresses the submission as a whole to the Land of its first block's receiver.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class AnreichernEmpfaenger final : public IProcessingStep {
public:
    TeskErrorCode process(IProcessingData& data, const ProcessingContext& context, IResultSink& sink) override;
};

}  // namespace tesk::quo2
