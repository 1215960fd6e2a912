#include "form/r_tesk_e77_2025.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "form/rules/catalogue.h"
#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/pruef_parameter.h"

namespace tesk_e77_2025 {

using namespace vestrarules_54_0;

R_tesk_e77_2025::R_tesk_e77_2025(const IMetaDatenartVZApp& meta)
    : forms_(meta.getValidierung().getFormParts()), rules_(writeRules(meta.getValidierung())), byForm_(forms_.size()) {
    RuleList bySection;
    for (const auto& rule : rules_) {
        (rule->getScope() == notation::Scope::Structure ? structure_ : bySection).push_back(rule.get());
    }
    std::ranges::stable_sort(bySection, {},
                             [](const Rule* rule) { return std::pair(rule->getSeverity(), rule->getSection().id); });
    for (const Rule* rule : bySection) {
        const auto form = static_cast<std::size_t>(rule->getSection().route.front());
        Lists& lists = rule->getScope() == notation::Scope::Global ? global_ : byForm_[form];
        (rule->getSeverity() == Severity::Error ? lists.errors : lists.hints).push_back(rule);
        lists.all.push_back(rule);
    }
}

void R_tesk_e77_2025::checkStructure(Controller& controller) const {
    runList(controller, structure_, IndexCode::kAny);
}

void R_tesk_e77_2025::checkRegelart(Controller& controller, const PruefParameter& parameters) const {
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

void R_tesk_e77_2025::run(Controller& controller, Selection selection) const {
    runList(controller, global_.*selection, IndexCode::kAny);
    for (std::size_t form = 0; form < forms_.size(); ++form) {
        forEachFormInstance(controller, *forms_[form], byForm_[form].*selection);
    }
}

void R_tesk_e77_2025::forEachFormInstance(Controller& controller, const FormElement& form, const RuleList& list) {
    if (!holds(controller.existsContainer(form, IndexCode::kAny, IndexCode::kAny))) {
        return;
    }
    const std::int32_t count = std::min(controller.getMaxIndex(0), form.maxIndices.front());
    for (std::int32_t instance = 1; instance <= count; ++instance) {
        if (holds(controller.existsContainer(form, instance, IndexCode::kAny))) {
            runList(controller, list, instance);
        }
    }
}

void R_tesk_e77_2025::runList(Controller& controller, const RuleList& list, std::int32_t instance) {
    for (const Rule* rule : list) {
        const auto start = controller.startTimer();
        rule->run(controller, instance);
        controller.logElapsedTime(rule->getMethodName(), instance, start);
    }
}

}  // namespace tesk_e77_2025
