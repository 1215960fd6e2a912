// Checks the key under which the assessment is to be provided: a manufacturer's id, or a public key in Base64.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class CheckSchluesselRueckuebermittlungE final : public IErklProcessingStep {
public:
    TeskErrorCode process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                          const ProcessingContext& context, IResultSink& sink) override;
};

}  // namespace tesk::quo2
