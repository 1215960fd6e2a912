/*
 * Runs one validation in a fixed order: `validate` fills the store, then `execute` runs the formal
 * check and, if the mode and the findings allow it, the structure rules followed by the selected
 * ones. The formal check and the rules work on the same store and report to the same results.
 */
#include "rulesruntime/validation_command.h"

#include "rulesruntime/formal_check.h"
#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/validator_intern.h"

namespace vestrarules_54_0 {

// Members are built in the order of their declaration, so `parameters_` must be filled before
// `presentation_` and `store_` read it; the argument has been moved from by then.
CheckCommand::CheckCommand(const IValidatorIntern& rules, PruefParameter parameters, const IMetaDataValidierung& meta,
                           ILogger& logger)
    : rules_(rules),
      meta_(meta),
      logger_(logger),
      parameters_(std::move(parameters)),
      presentation_(meta.getDezimalTrenner(), parameters_.darstellungsParameter, meta.getSteuerjahr()),
      store_(meta, parameters_, presentation_) {}

void CheckCommand::execute(IErgebnis& results) {
    const FormalReporter reporter(results, store_.data(), logger_, errorRulesSelected());
    // The formal check is an argument here, so it has ended before `rulesMayRun` counts the
    // findings.
    if (!rulesMayRun(results, runFormalCheck(results, reporter))) {
        return;
    }
    MainValidatorController controller(results, store_, logger_, parameters_, meta_, reporter);
    logger_.info("Starte alleRegeln");
    rules_.checkStructure(controller);
    rules_.checkRegelart(controller, parameters_);
}

bool CheckCommand::errorRulesSelected() const {
    return parameters_.regelart == Regelart::Errors || parameters_.regelart == Regelart::ErrorsAndHints;
}

std::int32_t CheckCommand::runFormalCheck(IErgebnis& results, const FormalReporter& reporter) {
    if (logger_.isDebugEnabled()) {
        logger_.debug("Starte die formale Pruefung");
    }
    const auto start = logger_.startTimer();
    const std::int32_t keptFindings =
        FormalCheck(meta_, store_, results, reporter, logger_, parameters_.steuernummerDefinitionen).run();
    logger_.logElapsed("Die formale Pruefung benoetigt ", start);
    return keptFindings;
}

bool CheckCommand::rulesMayRun(const IErgebnis& results, std::int32_t keptFindings) {
    const auto stop = [&](std::string_view reason) {
        if (logger_.isInfoEnabled()) {
            logger_.info(reason);
        }
        return false;
    };
    if (parameters_.pruefModus == PruefModus::FormalOnly) {
        return stop("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
    }
    // Findings whose value was kept do not stop the rules: 3 findings with 3 kept let them run, 3
    // with 2 kept end the run.
    if (parameters_.pruefModus == PruefModus::RulesUnlessFormalErrors && results.count() > keptFindings) {
        return stop("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
    }
    return true;
}

void ValidationCommand::validate(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& results) {
    const auto start = logger().startTimer();
    store().setConditions(conditions);
    store().setData(daten);
    // `execute` builds its reporter from the store's data, so the data must be set by now. An
    // exception skips the line about the elapsed time.
    execute(results);
    logger().logElapsed("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

}  // namespace vestrarules_54_0
