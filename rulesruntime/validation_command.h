// One validation of one data block: the formal check of its values, then the rules.
// A command owns all that lives for the validation and is used once, by one thread. It catches nothing.
#pragma once

#include <cstdint>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/pruef_parameter.h"
#include "rulesruntime/runtime_state.h"
#include "rulesruntime/validation_logger.h"

namespace vestrarules_54_0 {

class FormalReporter;
class IErgebnis;
class IValidatorIntern;

class CheckCommand {
public:
    CheckCommand(const IValidatorIntern& rules, PruefParameter parameters, const IMetaDataValidierung& meta,
                 ILogger& logger);

protected:
    ~CheckCommand() = default;

    void execute(IErgebnis& results);
    ValidationLogger& logger() { return logger_; }
    RuntimeState& store() { return store_; }

private:
    bool errorRulesSelected() const;
    /// Answers the number of findings whose value was kept.
    std::int32_t runFormalCheck(IErgebnis& results, const FormalReporter& reporter);
    bool rulesMayRun(const IErgebnis& results, std::int32_t keptFindings);

    const IValidatorIntern& rules_;
    const IMetaDataValidierung& meta_;
    ValidationLogger logger_;
    PruefParameter parameters_;
    DarstellungsInformation presentation_;
    RuntimeState store_;
};

class ValidationCommand final : public CheckCommand {
public:
    using CheckCommand::CheckCommand;

    /// Findings go to the sink as they arise, and stay there if an exception ends the run.
    void validate(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& results);
};

}  // namespace vestrarules_54_0
