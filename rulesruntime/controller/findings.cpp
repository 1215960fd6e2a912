// Reporting what a rule has found, and asking the application.

#include "rulesruntime/exceptions.h"
#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/formal_reporter.h"
#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/meta/meta_data_validierung.h"

namespace vestrarules_54_0 {

// Turns what a rule has found into entries for the caller and puts questions to the application on
// a rule's behalf. Violations and evaluation errors run through reportViolation() and addResult(),
// which file them by the severity of the current rule; predefined errors go to the formal reporter
// and are marked in the store. Fields are located by internal identifiers but reported by external
// ones. The method below makes that change and puts the internal delivery index back in unless
// keepDeliveryIndex_ is set. Rule name and severity are shared state that must fit the running
// rule.
RtExternalIdentifier MainValidatorController::reported(const RtInternalIdentifier& identifier) const {
    RtExternalIdentifier external = getRuntimeState().externalIdentifier(identifier);
    if (!keepDeliveryIndex_) {
        external.setLieferung(identifier.getLieferung());
    }
    return external;
}

void MainValidatorController::reportViolation(const FormElement& field, const IterationState& state,
                                              std::string_view ruleNumber, std::string_view message) {
    // Message and field are both resolved from the same iteration state, so the text speaks of the
    // occurrence that the result points to.
    addResult(ruleNumber, resolvePlaceholders(message, state), reported(createIdentifier(field, state)));
}

// An exception becomes an ordinary finding of the rule and takes the rule's severity, so for a
// hint rule it shows up as a hint.
void MainValidatorController::reportEvaluationError(const FormElement& field, const IterationState& state,
                                                    std::string_view ruleNumber, const std::exception& error) {
    reportViolation(field, state, ruleNumber,
                    std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + error.what());
}

void MainValidatorController::reportPredefinedError(const FormElement& field, const IterationState& state,
                                                    std::string_view errorKey, RuntimeFormalErrorEnum id) {
    // The internal identifier is needed again below for the mark, while the reporter gets the
    // external one just as the store yields it, without the change made in reported().
    const RtInternalIdentifier identifier = createIdentifier(field, state);
    const RtExternalIdentifier external = store().externalIdentifier(identifier);
    const std::string_view value = store().getDeliveredText(identifier);
    // A missing mandatory field has a text of its own, found by field name; the other errors have
    // one text per kind. The delivered value is filled in first, the remaining field placeholders
    // after that.
    const std::string text = fillPlaceholders(
        id == RuntimeFormalErrorEnum::MandatoryField ? meta().getPflichtfeldText(field.name) : getFormalErrorText(id),
        {{"$<fieldName>.Value$", value}});
    formalReporter_.reportFormalFinding(external, errorKey,
                                        substituteFieldPlaceholders(text, store().data(), external, value));
    // Comes last, so the field stays unmarked if building or reporting the finding throws.
    store().markPredefinedError(identifier);
}

void MainValidatorController::addResult(std::string_view ruleNumber, std::string_view text, const IIdentifier& field) {
    const auto announce = [&](std::string_view line) {
        if (getLogger().isDebugEnabled()) {
            getLogger().debug(line);
        }
    };
    if (severity_ == Severity::Error) {
        announce("Fuege Fehler ein");
        results().addError(ruleName_, ruleNumber, field, text);
    } else if (severity_ == Severity::Hint) {
        announce("Fuege Hinweis ein");
        // Whatever is neither error nor hint lands in the last branch, so a further severity would
        // be filed as info unless it gets its own case.
        results().addHint(ruleName_, ruleNumber, field, text);
    } else {
        announce("Fuege Info ein");
        results().addInfo(ruleName_, ruleNumber, field, text);
    }
    // Logged once for each finding, whatever its severity.
    getLogger().logRuleFires(ruleName_, field, store().data());
}

RuleResult MainValidatorController::evaluateApplikationsbedingung(std::string_view name,
                                                                  const RtInternalIdentifier& identifier) {
    const RtExternalIdentifier field = store().externalIdentifier(identifier);
    // Common beginning of the three messages, put together only when something has gone wrong. For
    // a condition X and a rule R the first one reads: Applikationsbedingung 'X' für Regel 'R'
    // fehlt.
    const auto describe = [&](std::string_view preposition) {
        return "Applikationsbedingung '" + std::string(name) + "' " + std::string(preposition) + " Regel '"
               + std::string(ruleName_) + "' ";
    };
    IApplikationsBed* condition = store().condition(name);
    // A condition nobody has registered is an error and not a False. The call throws, so the
    // pointer is not used below when it is null.
    if (condition == nullptr) {
        throwValidatorException(describe("für") + "fehlt");
    }
    // Filled by the handlers and used after them, so that both kinds of failure share the logging
    // and the exception type.
    std::string failure;
    try {
        return trueIf(
            condition->evaluate(store().data(), field, {}, store().rejectedExternal(), getLogger().getLogger()));
    } catch (const std::exception& error) {
        // The condition is code of the application and may throw anything, hence the second
        // handler for what is not a std::exception.
        failure = describe("in") + "wirft Exception: '" + error.what() + "'.";
    } catch (...) {
        failure = describe("in") + "wirft unbekannte Exception";
    }
    if (getLogger().isErrorEnabled()) {
        getLogger().error(failure);
    }
    // Leaves the method by exception, so a result is returned only from inside the try block.
    throwValidatorException(failure);
}

void MainValidatorController::throwValidatorException(const std::string& message) const {
    throw ValidatorException(message, std::string(meta().getAnwendung()), std::string(meta().getAppVersion()),
                             std::string(meta().getDatenart()));
}

}  // namespace vestrarules_54_0
