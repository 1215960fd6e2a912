/*
 * Splits a form's rules into ready-made lists at construction, so that a check only has to walk
 * them. A pointer to one of the `Lists` members carries the choice of severity through `run`, so
 * the global list and the form lists are picked in the same way. Both checks end in `runList`. The
 * lists borrow their pointers from `rules_`, which must keep its rules for as long as the lists
 * are used.
 */
#include "rulesruntime/rule_set_driver.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/pruef_parameter.h"

namespace vestrarules_54_0 {

RuleSetDriver::RuleSetDriver(notation::Rules rules, std::span<const FormElement* const> forms)
    : forms_(forms), rules_(std::move(rules)), byForm_(forms_.size()) {
    RuleList bySection;
    for (const auto& rule : rules_) {
        (rule->getScope() == notation::Scope::Structure ? structure_ : bySection).push_back(rule.get());
    }
    // Severity sorts before section, so that `all` holds each severity as one block. The sort must
    // be stable to keep rules of equal severity and section in their order in `rules`.
    std::ranges::stable_sort(bySection, {},
                             [](const Rule* rule) { return std::pair(rule->getSeverity(), rule->getSection().id); });
    for (const Rule* rule : bySection) {
        // Read for global rules too, so no rule sorted here may have an empty route. For the rest,
        // the first entry must be a valid index into `forms_`.
        const auto form = static_cast<std::size_t>(rule->getSection().route.front());
        Lists& lists = rule->getScope() == notation::Scope::Global ? global_ : byForm_[form];
        (rule->getSeverity() == Severity::Error ? lists.errors : lists.hints).push_back(rule);
        lists.all.push_back(rule);
    }
}

void RuleSetDriver::checkStructure(Controller& controller) const {
    runList(controller, structure_, IndexCode::kAny);
}

void RuleSetDriver::checkRegelart(Controller& controller, const PruefParameter& parameters) const {
    switch (parameters.getRegelart()) {
        case Regelart::Errors:
            return run(controller, &Lists::errors);
        case Regelart::Hints:
            return run(controller, &Lists::hints);
        case Regelart::ErrorsAndHints:
            return run(controller, &Lists::all);
        case Regelart::None:
            return;
    }
    throw std::runtime_error("Regelart " + std::to_string(static_cast<int>(parameters.getRegelart()))
                             + " wird nicht unterstuetzt.");
}

void RuleSetDriver::run(Controller& controller, Selection selection) const {
    runList(controller, global_.*selection, IndexCode::kAny);
    for (std::size_t form = 0; form < forms_.size(); ++form) {
        forEachFormInstance(controller, *forms_[form], byForm_[form].*selection);
    }
}

void RuleSetDriver::forEachFormInstance(Controller& controller, const FormElement& form, const RuleList& list) {
    if (!holds(controller.existsContainer(form, IndexCode::kAny, IndexCode::kAny))) {
        return;
    }
    // The data's highest index is not specific to this form, so each instance is tested again
    // below. With a highest index of 5 and a form limit of 3, instances 1 to 3 are tried.
    const std::int32_t count = std::min(controller.getMaxIndex(0), form.maxIndices.front());
    for (std::int32_t instance = 1; instance <= count; ++instance) {
        if (holds(controller.existsContainer(form, instance, IndexCode::kAny))) {
            runList(controller, list, instance);
        }
    }
}

void RuleSetDriver::runList(Controller& controller, const RuleList& list, std::int32_t instance) {
    for (const Rule* rule : list) {
        const auto start = controller.startTimer();
        rule->run(controller, instance);
        controller.logElapsedTime(rule->getMethodName(), instance, start);
    }
}

}  // namespace vestrarules_54_0
