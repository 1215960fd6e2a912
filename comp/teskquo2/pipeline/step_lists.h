// Lists of steps that are steps themselves: they run their members in order until one of them fails.
// A list owns its members; one thread uses it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/pipeline/processing_step.h"
#include "comp/teskquo2/pipeline/result_codes.h"

namespace tesk::quo2 {

template <typename Step>
class Composite : public Step {
public:
    void add(std::unique_ptr<Step> step) { steps_.push_back(std::move(step)); }

    std::int32_t countSteps(std::string_view className) const override {
        std::int32_t count = 0;
        for (const std::unique_ptr<Step>& step : steps_) {
            count += step->countSteps(className);
        }
        return count;
    }

protected:
    const std::vector<std::unique_ptr<Step>>& steps() const { return steps_; }

private:
    std::vector<std::unique_ptr<Step>> steps_;
};

template <typename Step>
class StepList;

/// A list with a name logs where it begins and ends.
template <typename... Subject>
class StepList<IStep<Subject...>> final : public Composite<IStep<Subject...>> {
public:
    StepList() = default;
    explicit StepList(std::string name) : name_(std::move(name)) {}

    TeskErrorCode process(Subject&... subject, const ProcessingContext& context, IResultSink& sink) override {
        announce("Beginne Verarbeitung von ");
        TeskErrorCode result = TeskErrorCode::TESK_OK;
        for (const auto& step : this->steps()) {
            result = combineResult(result, step->process(subject..., context, sink));
            if (!mayContinue(result)) {
                break;
            }
        }
        announce("Beende Verarbeitung von ");
        return result;
    }

private:
    void announce(std::string_view phase) const {
        if (!name_.empty()) {
            logLine(LogLevel::Debug, phase, name_);
        }
    }

    std::string name_;
};

using ProcessingSteps = StepList<IProcessingStep>;
using NutzdatenProcessingSteps = StepList<INutzdatenProcessingStep>;
using ErklProcessingSteps = StepList<IErklProcessingStep>;

}  // namespace tesk::quo2
