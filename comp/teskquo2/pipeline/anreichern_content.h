// Copies a text of a block's header into a field of its payload, where the rules can see it.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <string>
#include <utility>

#include "comp/teskquo2/pipeline/processing_step.h"
#include "comp/teskquo2/quo_daten.h"
#include "comp/teskquo2/quo_identifier.h"

namespace tesk::quo2 {

class AnreichernContent final : public INutzdatenProcessingStep {
public:
    using Source = const std::string& (QUODaten::*)() const;

    AnreichernContent(Source source, QUOIdentifier target) : source_(source), target_(std::move(target)) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;

private:
    Source source_;
    QUOIdentifier target_;
};

}  // namespace tesk::quo2
