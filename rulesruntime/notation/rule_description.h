// All that is said about one rule, before it is bound to the form.
// A plain value that lives while the rule set is built.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/ergebnis.h"
#include "rulesruntime/formal/runtime_formal_error_enum.h"
#include "rulesruntime/notation/terms.h"

namespace vestrarules_54_0 {

struct FormElement;

namespace notation {

/// Which list runs a rule.
enum class Scope {
    Annex,      ///< That of its section's annex, once for each instance that the data holds.
    Global,     ///< The one that runs once for each data block, whatever it holds.
    Structure,  ///< The one that runs first, whichever rules are selected.
};

/// Which of the repeated groups around its report field a rule walks.
enum class Domain { AllRepetitions, FirstRow, Once };

struct RuleDescription {
    const FormElement* section = nullptr;
    /// The last component of the rule's name.
    std::string ownName;
    /// The key of its timing record, if that is not "mvk_" and the own name.
    std::string methodName;
    std::string number;
    Severity severity = Severity::Error;
    Scope scope = Scope::Annex;

    FieldKey reportField;
    Domain domain = Domain::AllRepetitions;
    /// If not empty, the rule visits each key that an instance of these annexes carries.
    std::vector<std::string_view> joinedAnnexes;
    Condition condition;

    std::string message;
    /// Reported in place of a message.
    std::optional<RuntimeFormalErrorEnum> formalError;
};

}  // namespace notation
}  // namespace vestrarules_54_0
