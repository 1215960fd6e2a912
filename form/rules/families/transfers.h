// An amount that is worked out in one place of a return and must be carried unchanged into a line elsewhere.
// Of the three things that can go wrong with it at most one holds, and each is reported at the receiving line.
#pragma once

#include "form/rules/families/computed_line.h"

namespace tesk_e77_2025::rules {

/// An amount of 0 must be carried like any other.
struct Transfer {
    struct Numbers {
        int missingTarget;
        int missingSource;
        int wrongTarget;
    };

    ComputedLine asLine() const { return {.result = target, .inputs = sources}; }
    Condition targetIsMissing() const { return asLine().isMissing(); }
    Condition sourceIsMissing() const { return asLine().lacksInputs(); }
    Condition targetDiffers() const { return asLine().differsFromSum(); }

    /// One field, or several whose sum is carried.
    Fields sources;
    FieldKey target;
};

}  // namespace tesk_e77_2025::rules
