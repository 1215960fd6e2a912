// The checks and enrichments that a submission of the annex EÜR goes through, in their order.
// Built for one process call, on whose stack it lives; one thread uses it.
#pragma once

#include <string_view>

#include "comp/teskquo2/pipeline/step_lists.h"

namespace vestrarules_54_0 {
class IKVValidator;
}

namespace tesk::quo2 {
class DataProcessingInfo;
}

namespace tesk::euer_e77 {

class EUERProcessingSteps final : public quo2::IProcessingStep {
public:
    /// `datenart` is the name by which the host knows the data type. The validator must outlive the pipeline.
    EUERProcessingSteps(const vestrarules_54_0::IKVValidator& validator, std::string_view datenart,
                        const quo2::DataProcessingInfo& info);

    TeskErrorCode process(quo2::IProcessingData& data, const quo2::ProcessingContext& context,
                          quo2::IResultSink& sink) override {
        return steps_.process(data, context, sink);
    }

    std::int32_t countSteps(std::string_view className) const override { return steps_.countSteps(className); }

private:
    quo2::ProcessingSteps steps_;
};

}  // namespace tesk::euer_e77
