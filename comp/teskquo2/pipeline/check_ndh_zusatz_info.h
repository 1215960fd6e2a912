// Checks that no Zusatz/Info text of a block's header passes itself off as the plug-in's mapping information.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class CheckNdhZusatzInfo final : public INutzdatenProcessingStep {
public:
    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;
};

}  // namespace tesk::quo2
