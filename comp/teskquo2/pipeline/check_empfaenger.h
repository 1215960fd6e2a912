// Checks that the receiver in a block's header is of the kind that the data type expects, and known to the host.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <string_view>

#include "comp/teskquo2/pipeline/processing_step.h"
#include "comp/teskquo2/processing_properties.h"

namespace tesk::quo2 {

class CheckEmpfaenger final : public INutzdatenProcessingStep {
public:
    explicit CheckEmpfaenger(const DataProcessingInfo& info) : receiverType_(info.getValidReceiver()) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;

    TeskErrorCode checkEmpfaenger(std::string_view empfaenger, std::string_view id,
                                  const plugin2::iface::IDefdaten& defdaten) const;

private:
    char receiverType_;
};

}  // namespace tesk::quo2
