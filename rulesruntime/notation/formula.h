// What stands behind a term. Binding it to a rule turns its keys into references and gives the function that a run
// calls. Formulas and their evaluators are immutable; threads may share them.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "rulesruntime/notation/terms.h"

namespace vestrarules_54_0 {

class IterationState;
class MainValidatorController;
struct FormElement;

namespace notation {

class Binder;

template <class Value>
struct Evaluator {
    Value operator()(MainValidatorController& controller, const IterationState& state) const {
        return function(controller, state);
    }

    std::function<Value(MainValidatorController&, const IterationState&)> function;
    /// For a condition: a field or group that must hold a value for the condition to hold, if one is known.
    const FormElement* anchor = nullptr;
};

template <class Value>
class Formula {
public:
    virtual ~Formula() = default;

    virtual Evaluator<Value> bind(Binder& binder) const = 0;
};

/// A term from a function that takes a `Binder` and gives the evaluator, or just its function.
template <class Value, class Bind>
Term<Value> makeTerm(Bind bindFunction) {
    class Closure final : public Formula<Value> {
    public:
        explicit Closure(Bind function) : function_(std::move(function)) {}

        Evaluator<Value> bind(Binder& binder) const override { return {function_(binder)}; }

    private:
        Bind function_;
    };
    return Term<Value>(std::make_shared<const Closure>(std::move(bindFunction)));
}

}  // namespace notation
}  // namespace vestrarules_54_0
