// One plausibility rule, bound to the form, and the frame in which every rule runs.
// Immutable; all runs and threads share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rulesruntime/iteration_domain.h"
#include "rulesruntime/notation/binder.h"
#include "rulesruntime/notation/rule_description.h"

namespace vestrarules_54_0::notation {

class Rule {
public:
    /// Throws `std::logic_error`, naming the rule, for a description that does not fit the form.
    Rule(RuleDescription description, const IMetaDataValidierung& meta, KnownReferences& known);

    /// The section's path and the rule's own name, such as "/EUER/Allg/Euer_600013".
    const std::string& getName() const { return name_; }
    const std::string& getMethodName() const { return methodName_; }
    const std::string& getNumber() const { return number_; }
    const std::string& getMessage() const { return message_; }
    const FormElement& getSection() const { return *section_; }
    const FormElement& getReportField() const { return *reportField_; }
    Severity getSeverity() const { return severity_; }
    Scope getScope() const { return scope_; }

    /// Reports wherever the condition holds in one instance of the annex, or with `IndexCode::kAny` in all. A
    /// `std::runtime_error` ends the rule and becomes a finding; any other exception passes.
    void run(MainValidatorController& controller, std::int32_t instance) const;

private:
    void bind(const RuleDescription& description, const IMetaDataValidierung& meta, KnownReferences& known);
    bool cannotFire(const RuntimeState& store, std::int32_t instance) const;
    IterationDomain makeDomain(const MainValidatorController& controller) const;
    void report(MainValidatorController& controller, const IterationState& state) const;

    std::string name_;
    std::string methodName_;
    std::string number_;
    std::string message_;
    std::optional<RuntimeFormalErrorEnum> formalError_;
    Severity severity_;
    Scope scope_;
    const FormElement* section_;
    const FormElement* reportField_ = nullptr;

    /// The widest domain, the delivery layer first; a run narrows it to what the data holds.
    IndexVector start_;
    IndexVector limits_;
    std::vector<const FormElement*> joinedAnnexes_;
    RowFilters filters_;
    Evaluator<bool> condition_;
};

}  // namespace vestrarules_54_0::notation
