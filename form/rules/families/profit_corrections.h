// The itemised corrections to the profit that the EÜR and the SE word alike, each a function of the annex's numbers.
// The EÜR's rules hold for some legal forms only, which they pass as a gate.
#pragma once

#include <string_view>

#include "form/rules/families/item_lines.h"
#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

/// The surcharge on a reserve that was dissolved without a reinvestment (§ 6b (7) and (10) EStG).
void surchargeLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate = {});
/// The investment deductions of the tax year (§ 7g (1) EStG).
void investmentDeductionLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate = {});
void partnershipShareLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate = {});
/// Additions and deductions on a change to or from accrual accounting.
void changeOfMethodLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate = {});

/// Amounts that are partly tax-free. Each comes with the correction that takes that part out of the profit.
struct PartlyExemptLine {
    struct Column {
        FieldKey item;
        FieldKey total;
        int missingTotal;
        int wrongTotal;
    };

    FieldKey designation;
    Column amounts;
    Column corrections;
    int incompleteRow;
    /// One of the two totals is given without the other.
    int loneTotal;
};

/// Where the annex has the two partly exempt lines, for the messages.
struct ExemptLineNumbers {
    std::string_view funds;
    std::string_view partialIncome;
};

/// Income from investment funds (InvStG).
void fundIncomeLine(const Section& scheme, const PartlyExemptLine& line, const ExemptLineNumbers& formLines,
                    const Condition& gate = {});
/// Income under the partial-income method or § 8b KStG. The row message puts `rowSubjectEnd` after its subject.
void partialIncomeLine(const Section& scheme, const PartlyExemptLine& line, std::string_view rowSubjectEnd,
                       const Condition& gate = {});

}  // namespace tesk_e77_2025::rules
