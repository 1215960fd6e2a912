// Lets a step for declarations run where a step for any data block is expected.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <memory>
#include <utility>

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class ErklProcessingStepAdapter final : public INutzdatenProcessingStep {
public:
    explicit ErklProcessingStepAdapter(std::unique_ptr<IErklProcessingStep> step) : step_(std::move(step)) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;
    std::int32_t countSteps(std::string_view className) const override {
        return step_->countSteps(className) + IStep::countSteps(className);
    }

private:
    std::unique_ptr<IErklProcessingStep> step_;
};

}  // namespace tesk::quo2
