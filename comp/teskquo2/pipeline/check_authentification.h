// Checks that a field is given exactly when the transmission is authenticated.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <utility>

#include "comp/teskquo2/pipeline/processing_step.h"
#include "comp/teskquo2/quo_identifier.h"

namespace tesk::quo2 {

class CheckAuthentification final : public INutzdatenProcessingStep {
public:
    explicit CheckAuthentification(QUOIdentifier field) : field_(std::move(field)) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;

private:
    QUOIdentifier field_;
};

}  // namespace tesk::quo2
