// The conditions that rules ask of the application, and what these conditions may look at for their answer.
// The validator step owns them for one process call; one thread uses them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comp/teskquo2/pipeline/processing_step.h"
#include "rulesruntime/applikationsbed.h"
#include "rulesruntime/ergebnis.h"

namespace tesk::quo2 {

class QuoApplikationsbedingung : public vestrarules_54_0::IApplikationsBed {
public:
    void setKontext(const IProcessingParameters& parameter, const vestrarules_54_0::IDaten& daten,
                    const ProcessingContext& processingContext, vestrarules_54_0::IErgebnis& ergebnis);

    /// These four are null before the first `setKontext`, and valid only while the rules of that block run.
    const IProcessingParameters* getParameter() const { return parameter_; }
    const vestrarules_54_0::IDaten* getDaten() const { return daten_; }
    const ProcessingContext* getProcessingContext() const { return processingContext_; }
    vestrarules_54_0::IErgebnis* getErgebnis() const { return ergebnis_; }

private:
    const IProcessingParameters* parameter_ = nullptr;
    const vestrarules_54_0::IDaten* daten_ = nullptr;
    const ProcessingContext* processingContext_ = nullptr;
    vestrarules_54_0::IErgebnis* ergebnis_ = nullptr;
};

class Applikationsbedingungen {
public:
    /// A name that is added again stands for the later condition.
    void add(std::string name, std::unique_ptr<QuoApplikationsbedingung> condition);
    void setKontext(const IProcessingParameters& parameter, const vestrarules_54_0::IDaten& daten,
                    const ProcessingContext& processingContext, vestrarules_54_0::IErgebnis& ergebnis);

    const vestrarules_54_0::ApplicationConditions& byName() const { return byName_; }

private:
    vestrarules_54_0::ApplicationConditions byName_;
    std::vector<std::unique_ptr<QuoApplikationsbedingung>> conditions_;
};

}  // namespace tesk::quo2
