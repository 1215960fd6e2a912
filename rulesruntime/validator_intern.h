// A form's rule set as the check command runs it.
// Immutable; threads may share it, since all that a run changes lives in the controller.
#pragma once

namespace vestrarules_54_0 {

class MainValidatorController;
struct PruefParameter;

class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// The rules on which all others rely. They run whatever the selection of rules is.
    virtual void checkStructure(MainValidatorController& controller) const = 0;
    virtual void checkRegelart(MainValidatorController& controller, const PruefParameter& parameters) const = 0;
};

}  // namespace vestrarules_54_0
