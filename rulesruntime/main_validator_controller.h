// What a running rule holds in its hands: the questions of `RuntimeController`, and the means to report a finding.
// The check command builds one for the rule phase of a validation; one thread uses it.
#pragma once

#include <string>
#include <string_view>

#include "rulesruntime/ergebnis.h"
#include "rulesruntime/formal/runtime_formal_error_enum.h"
#include "rulesruntime/repetition_not_unique_error_cache.h"
#include "rulesruntime/runtime_controller.h"

namespace vestrarules_54_0 {

class FormalReporter;

class MainValidatorController final : public RuntimeController {
public:
    MainValidatorController(IErgebnis& results, RuntimeState& store, ValidationLogger& logger,
                            const PruefParameter& parameters, const IMetaDataValidierung& meta,
                            const FormalReporter& formalReporter)
        : RuntimeController(results, store, logger, parameters, meta), formalReporter_(formalReporter) {}

    /// Findings carry this name, which must outlive them, and this severity until the next rule begins. Unless
    /// `keepDeliveryIndex` is set, they show the state's delivery index and not the sender's.
    void beginRule(std::string_view name, Severity severity, bool keepDeliveryIndex = false) {
        ruleName_ = name;
        severity_ = severity;
        keepDeliveryIndex_ = keepDeliveryIndex;
    }

    /// Reports at the field's occurrence with the state's indices.
    void reportViolation(const FormElement& field, const IterationState& state, std::string_view ruleNumber,
                         std::string_view message);
    void reportEvaluationError(const FormElement& field, const IterationState& state, std::string_view ruleNumber,
                               const std::exception& error);
    /// Reports a formal error from the catalogue, and rejects the occurrence for the rules that follow.
    void reportPredefinedError(const FormElement& field, const IterationState& state, std::string_view errorKey,
                               RuntimeFormalErrorEnum id);
    void addResult(std::string_view ruleNumber, std::string_view text, const IIdentifier& field);

    /// Throws `ValidatorException` if the condition is missing or fails.
    RuleResult evaluateApplikationsbedingung(std::string_view name, const RtInternalIdentifier& identifier);

    /// Replaces what stands between two "$" in a message.
    std::string resolvePlaceholders(std::string_view message, const IterationState& state);
    std::string resolvePlaceholder(std::string_view placeholder, const IterationState& state);

    /// Rules are shared between runs, so a uniqueness rule keeps what it has found out here.
    RepetitionNotUniqueErrorCache& getUniquenessCache() { return uniquenessCache_; }

    void logRuleNotEvaluated(std::string_view reason) override { getLogger().logRuleNotEvaluated(ruleName_, reason); }
    [[noreturn]] void throwValidatorException(const std::string& message) const;

private:
    RtExternalIdentifier reported(const RtInternalIdentifier& identifier) const;
    RtInternalIdentifier firstOccurrence(std::string_view reference, const IterationState& state);
    std::string resolveIndex(std::string_view expression, const IterationState& state);
    std::string resolveIndexField(std::string_view placeholder, const IterationState& state);
    std::string resolveField(std::string_view placeholder, const IterationState& state);

    const FormalReporter& formalReporter_;
    std::string_view ruleName_;
    Severity severity_ = Severity::Error;
    bool keepDeliveryIndex_ = false;
    RepetitionNotUniqueErrorCache uniquenessCache_;
};

}  // namespace vestrarules_54_0
