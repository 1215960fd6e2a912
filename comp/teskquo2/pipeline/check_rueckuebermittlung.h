// Checks that a declaration names a kind of notification exactly when it asks to collect its assessment electronically.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class CheckRueckuebermittlungE final : public IErklProcessingStep {
public:
    TeskErrorCode process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                          const ProcessingContext& context, IResultSink& sink) override;
};

}  // namespace tesk::quo2
