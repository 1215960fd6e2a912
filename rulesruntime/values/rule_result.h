// The three-valued answer of a rule's predicates.
// A plain value.
#pragma once

#include <cstdint>

namespace vestrarules_54_0 {

enum class RuleResult : std::int32_t {
    True = 0,
    Undetermined = 1,  ///< True as the data stands, but filling in an empty field could change that.
    False = 2,
};

/// Whether the answer lets a rule fire.
constexpr bool holds(RuleResult result) {
    return result != RuleResult::False;
}

constexpr RuleResult trueIf(bool condition) {
    return condition ? RuleResult::True : RuleResult::False;
}

}  // namespace vestrarules_54_0
