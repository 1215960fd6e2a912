// Runs a step over the data blocks of a submission until it fails for one, and reports the progress to the host.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <memory>
#include <utility>

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}

    TeskErrorCode process(IProcessingData& data, const ProcessingContext& context, IResultSink& sink) override;
    std::int32_t countSteps(std::string_view className) const override {
        return step_->countSteps(className) + IStep::countSteps(className);
    }

private:
    std::unique_ptr<INutzdatenProcessingStep> step_;
};

}  // namespace tesk::quo2
