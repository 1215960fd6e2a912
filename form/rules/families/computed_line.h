// A form line that is worked out from other lines, and the three things that can be wrong with it.
// The rules that use it differ in their order and in their messages, so each section writes its own.
#pragma once

#include <utility>

#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

/// An amount of 0 is an entry like any other, as a result and as an input.
struct ComputedLine {
    Condition isMissing() const { return isAnyGiven(inputs) && areAllEmpty(result); }
    Condition lacksInputs() const { return areAllGiven(result) && areAllEmpty(inputs); }
    /// A gate is a further condition under which alone the rule applies.
    Condition differsFrom(Number formula, const Condition& gate = {}) const {
        return areAllGiven(result) && isAnyGiven(inputs) && gate && number(result) != std::move(formula);
    }
    Condition differsFromSum(const Condition& gate = {}) const { return differsFrom(sum(inputs), gate); }

    FieldKey result;
    Fields inputs;
};

}  // namespace tesk_e77_2025::rules
