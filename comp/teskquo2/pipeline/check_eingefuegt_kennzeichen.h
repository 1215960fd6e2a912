// Checks that a block holds no field that the form reserves for values inserted during processing.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include "comp/teskquo2/pipeline/processing_step.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const vestrarules_54_0::IMetaDatenartVZApp& meta) : meta_(meta) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;

private:
    const vestrarules_54_0::IMetaDatenartVZApp& meta_;
};

}  // namespace tesk::quo2
