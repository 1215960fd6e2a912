// Investment deductions of an earlier year that are added back because the asset has now been acquired (§ 7g (2) EStG).
// The EÜR and the SE have such a line for each of the three years before the tax year, with a row for each asset.
#pragma once

#include <string_view>

#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

struct AddBackLine {
    struct Row {
        FieldKey asset;
        FieldKey costs;
        FieldKey addition;
        FieldKey reduction;
    };
    struct Numbers {
        int incompleteRow;
        int aboveLimit;
        int wrongTotal;
        int excessReduction;
        int missingTotal;
        int aboveLimitHint;
    };

    std::string_view group;
    /// The year of the deduction.
    std::string_view year;
    Row row;
    FieldKey total;
    Numbers numbers;
    /// Whether the hint says that the limit holds for a deviating financial year.
    bool hintNamesDeviatingYear = false;
};

/// A line of the EÜR.
void addBackLine(const Section& scheme, const AddBackLine& line, const Condition& gate);
/// A line of the SE. Its limit depends on the EÜR's kind of income, and is therefore checked for all partners at once.
void partnerAddBackLine(const Section& scheme, const AddBackLine& line);

}  // namespace tesk_e77_2025::rules
