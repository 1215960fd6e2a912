// The scheme that leads from income and expenses to the taxable profit: EÜR lines 76 to 98, SE lines 70 to 92.
// The two annexes compute alike. The EÜR's rules hold for some legal forms only, which they pass as a gate.
#pragma once

#include <string_view>

#include "form/rules/families/transfers.h"
#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

/// A total of the annex with which the scheme opens.
struct CarriedTotal {
    FieldKey source;
    FieldKey target;
    Transfer::Numbers numbers;
    /// As in "die Summe der Betriebseinnahmen".
    std::string_view noun;
};

void carriedTotals(const Section& scheme, const CarriedTotal& income, const CarriedTotal& expenses);

/// The amounts of the scheme's lines, and what can be wrong with them.
struct ProfitScheme {
    /// The allowances for voluntary work come to at most 3,000 euros.
    Condition allowanceIsExceeded() const;
    /// More expenses are added back as non-deductible than were declared at all.
    Condition nonDeductibleExceeds(FieldKey declaredExpenses) const;

    Condition correctedProfitIsWrong(const Condition& gate = {}) const;
    Condition profitBeforeDebtInterestIsWrong(const Condition& gate = {}) const;
    Condition taxableProfitIsWrong(const Condition& gate = {}) const;
    /// The separate determination takes the profit without the fund and partial-income corrections.
    Condition determinedProfitIsWrong() const;

    FieldKey income;
    FieldKey expenses;
    FieldKey allowance;
    FieldKey otherTaxFreeIncome;
    FieldKey restructuringIncome;
    FieldKey allowanceExpenses;
    FieldKey otherTaxFreeExpenses;
    FieldKey restructuringExpenses;
    Fields addedBackDeductions;
    FieldKey surcharge;
    FieldKey investmentDeductions;
    FieldKey changeOfMethod;
    FieldKey partnershipShares;
    FieldKey correctedProfit;
    FieldKey fundCorrection;
    FieldKey partialIncomeCorrection;
    FieldKey profitBeforeDebtInterest;
    FieldKey addedDebtInterest;
    FieldKey taxableProfit;
    FieldKey determinedProfit;
};

}  // namespace tesk_e77_2025::rules
