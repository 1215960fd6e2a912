// The driver of a form's rule set: the structural rules, then the lists that the run's `Regelart` selects, the global
// list once and each annex's list once for each of its instances. Its lists are derived from the rules when it is
// built; it is immutable after that, so threads may share it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rulesruntime/meta/form_element.h"
#include "rulesruntime/notation/rule.h"
#include "rulesruntime/notation/rule_book.h"
#include "rulesruntime/validator_intern.h"

namespace vestrarules_54_0 {

class RuleSetDriver : public IValidatorIntern {
public:
    using Controller = MainValidatorController;
    using Rule = notation::Rule;

    /// A list is the rules of one scope and severity, in the order of their sections in the container table and,
    /// within a section, in the order of `rules`. `forms` are all form parts as the meta data lists them, which is
    /// the order in which their lists run.
    RuleSetDriver(notation::Rules rules, std::span<const FormElement* const> forms);

    void checkStructure(Controller& controller) const final;
    /// Throws `std::runtime_error` for a `Regelart` that it does not know.
    void checkRegelart(Controller& controller, const PruefParameter& parameters) const final;

    const notation::Rules& getRules() const { return rules_; }

private:
    using RuleList = std::vector<const Rule*>;

    /// The rules of one scope, each list in the order of the form's sections.
    struct Lists {
        RuleList errors;
        RuleList hints;
        /// The errors, then the hints.
        RuleList all;
    };
    using Selection = RuleList Lists::*;

    void run(Controller& controller, Selection selection) const;
    static void forEachFormInstance(Controller& controller, const FormElement& form, const RuleList& list);
    static void runList(Controller& controller, const RuleList& list, std::int32_t instance);

    std::span<const FormElement* const> forms_;
    notation::Rules rules_;
    RuleList structure_;
    Lists global_;
    /// One for each of `forms_`.
    std::vector<Lists> byForm_;
};

}  // namespace vestrarules_54_0
