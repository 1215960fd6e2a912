// The kind of income to which the EÜR is assigned (line 8), and what it rules out in the EÜR and in the AVEÜR.
#pragma once

#include <string_view>

#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

inline constexpr FieldKey kIncomeType = E6000603;

/// Codes of the kind of income.
inline constexpr std::string_view kFarming = "1";
inline constexpr std::string_view kTrade = "2";

inline Condition isNoFarm() {
    return isValueNotIn(kIncomeType, {kFarming});
}

/// Only a farm may depreciate its movable assets by a negative amount.
void negativeDepreciation(RuleDraft& rule, FieldKey depreciation);

}  // namespace tesk_e77_2025::rules
