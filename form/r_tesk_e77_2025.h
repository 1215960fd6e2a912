// The rule set of the form, and the driver that runs its lists in their fixed order.
// The entry object owns it. It is immutable, so threads may share it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/notation/rule.h"
#include "rulesruntime/notation/rule_book.h"
#include "rulesruntime/validator_intern.h"

namespace tesk_e77_2025 {

class R_tesk_e77_2025 final : public vestrarules_54_0::IValidatorIntern {
public:
    using Controller = vestrarules_54_0::MainValidatorController;
    using Rule = vestrarules_54_0::notation::Rule;

    explicit R_tesk_e77_2025(const vestrarules_54_0::IMetaDatenartVZApp& meta);

    void checkStructure(Controller& controller) const override;
    /// Throws `std::runtime_error` for a `Regelart` that it does not know.
    void checkRegelart(Controller& controller, const vestrarules_54_0::PruefParameter& parameters) const override;

    const vestrarules_54_0::notation::Rules& getRules() const { return rules_; }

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
    static void forEachFormInstance(Controller& controller, const vestrarules_54_0::FormElement& form,
                                    const RuleList& list);
    static void runList(Controller& controller, const RuleList& list, std::int32_t instance);

    std::span<const vestrarules_54_0::FormElement* const> forms_;
    vestrarules_54_0::notation::Rules rules_;
    RuleList structure_;
    Lists global_;
    /// One for each of `forms_`.
    std::vector<Lists> byForm_;
};

}  // namespace tesk_e77_2025
