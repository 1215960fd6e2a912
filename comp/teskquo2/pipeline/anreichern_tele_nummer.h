// Gives a declaration a new Telenummer and tells the host of it.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <set>
#include <string>

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class AnreichernTeleNummer final : public IErklProcessingStep {
public:
    explicit AnreichernTeleNummer(bool writeToPayload) : writeToPayload_(writeToPayload) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                          const ProcessingContext& context, IResultSink& sink) override;

private:
    bool writeToPayload_;
};

/// Three random characters that contain none of the excluded texts.
std::string generateTeleNummer(const std::set<std::string>& excluded);

}  // namespace tesk::quo2
