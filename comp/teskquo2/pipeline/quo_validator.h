// Runs a form's formal checks and rules over a data block, and turns what they found into a result code.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <memory>
#include <string>

#include "comp/teskquo2/pipeline/applikationsbedingungen.h"
#include "comp/teskquo2/pipeline/processing_step.h"

namespace vestrarules_54_0 {
class IKVValidator;
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

class QuoValidator final : public INutzdatenProcessingStep {
public:
    /// Leaves it to the form's schema version whether a group without values is an error.
    explicit QuoValidator(const vestrarules_54_0::IKVValidator& validator);
    QuoValidator(const vestrarules_54_0::IKVValidator& validator, bool pruefeLeereKontexte);

    void addApplikationsbedingung(std::string name, std::unique_ptr<QuoApplikationsbedingung> condition);

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;

private:
    Applikationsbedingungen applikationsbedingungen_;
    const vestrarules_54_0::IKVValidator& validator_;
    bool pruefeLeereKontexte_;
};

/// Schemas of version 1 allow groups without values.
bool isLeereKontextePruefungAktiv(const vestrarules_54_0::IMetaDatenartVZApp& meta);

}  // namespace tesk::quo2
