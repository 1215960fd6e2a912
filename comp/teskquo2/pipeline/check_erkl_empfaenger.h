// Checks that a declaration goes to a tax office, and to the one that issued its tax number.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include "comp/teskquo2/pipeline/check_empfaenger.h"

namespace tesk::quo2 {

class CheckErklEmpfaenger final : public IErklProcessingStep {
public:
    explicit CheckErklEmpfaenger(const DataProcessingInfo& info) : checkEmpfaenger_(info) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                          const ProcessingContext& context, IResultSink& sink) override;

private:
    CheckEmpfaenger checkEmpfaenger_;
};

}  // namespace tesk::quo2
