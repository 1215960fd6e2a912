// Gives a new case, which has no tax number yet, its order term once it has been checked and found free of errors.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <memory>
#include <utility>

#include "comp/teskquo2/pipeline/erkl_ordnungsbegriff.h"
#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class AnreichernErklOrdnungsbegriff final : public IErklProcessingStep {
public:
    /// A term that is not written to the payload's own field becomes the declaration's tax number.
    AnreichernErklOrdnungsbegriff(std::unique_ptr<IErklOrdnungsbegriff> builder, bool writeToPayload)
        : builder_(std::move(builder)), writeToPayload_(writeToPayload) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                          const ProcessingContext& context, IResultSink& sink) override;

private:
    std::unique_ptr<IErklOrdnungsbegriff> builder_;
    bool writeToPayload_;
};

}  // namespace tesk::quo2
