// Checks that a submission holds at least one data block, and no more than its data type allows.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <cstdint>
#include <optional>

#include "comp/teskquo2/pipeline/processing_step.h"
#include "comp/teskquo2/processing_properties.h"

namespace tesk::quo2 {

class CheckMaxNumSammeldaten final : public IProcessingStep {
public:
    /// Where several blocks are allowed, `excessError` turns one too many from a failure into an error of that block.
    explicit CheckMaxNumSammeldaten(const DataProcessingInfo& info,
                                    std::optional<plugin2::iface::BlockError> excessError = std::nullopt)
        : maximum_(info.getAllowMultipleData()), excessError_(excessError) {}

    TeskErrorCode process(IProcessingData& data, const ProcessingContext& context, IResultSink& sink) override;

private:
    std::uint32_t maximum_;
    std::optional<plugin2::iface::BlockError> excessError_;
};

}  // namespace tesk::quo2
