/*
 * Checks the way from the totals of income and expenses to the profit. carriedTotals attaches the
 * rules on how the two totals are carried into the scheme, while the methods of ProfitScheme only
 * return conditions for the caller to put into its own rules. Each step starts from the declared
 * result of the step before, not from a recomputed one, so a mistake in one line does not by
 * itself make the later lines wrong.
 */
#include "form/rules/families/profit_scheme.h"

#include "form/rules/families/computed_line.h"

namespace tesk_e77_2025::rules {
namespace {

Transfer transferOf(const CarriedTotal& total) {
    return {.sources = total.source, .target = total.target};
}

}  // namespace

void carriedTotals(const Section& scheme, const CarriedTotal& income, const CarriedTotal& expenses) {
    const Section section = scheme / "Uebertrag";

    // There is one loop for each kind of rule, so the rules are created by kind, and within a kind
    // income comes before expenses. Merging the loops would change that order.
    for (const CarriedTotal& total : {income, expenses}) {
        section.error(total.numbers.wrongTarget).at(total.target)
            .when(transferOf(total).targetDiffers())
            .say(concat("Der Wert der Summe der ", total.noun, " wurde fehlerhaft übertragen."));
    }
    for (const CarriedTotal& total : {income, expenses}) {
        section.error(total.numbers.missingSource).at(total.target)
            .when(transferOf(total).sourceIsMissing())
            .say(concat("Die Summe der ", total.noun, " wurde in das Berechnungsschema zur Ermittlung des Gewinns "
                        "eingetragen. Der zu übertragende Wert selbst (Summe ", total.noun,
                        ") wurde jedoch nicht angegeben."));
    }
    for (const CarriedTotal& total : {income, expenses}) {
        section.error(total.numbers.missingTarget).at(total.target)
            .when(transferOf(total).targetIsMissing())
            .say(concat("Die Summe der ", total.noun,
                        " wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen."));
    }
}

Condition ProfitScheme::allowanceIsExceeded() const {
    // Exactly 3,000 is still allowed; 3,000.01 is not.
    return areAllGiven(allowance) && number(allowance) > 3000_n;
}

Condition ProfitScheme::nonDeductibleExceeds(FieldKey declaredExpenses) const {
    const Fields nonDeductible{allowanceExpenses, otherTaxFreeExpenses, restructuringExpenses};
    // Amounts of 800 and 300 exceed declared expenses of 1,000. If no expenses are declared at
    // all, the condition does not hold.
    return isAnyGiven(nonDeductible) && areAllGiven(declaredExpenses) && sum(nonDeductible) > number(declaredExpenses);
}

Condition ProfitScheme::correctedProfitIsWrong(const Condition& gate) const {
    const Fields added{income, allowanceExpenses, otherTaxFreeExpenses, restructuringExpenses, addedBackDeductions,
                       surcharge, changeOfMethod, partnershipShares};
    const Fields deducted{expenses, allowance, otherTaxFreeIncome, restructuringIncome, investmentDeductions};
    // The expected value is passed in because a plain sum of the inputs would add the deductions.
    // Income of 50,000 and allowance expenses of 500, less expenses of 30,000 and an allowance of
    // 3,000, make 17,500. A new line of the scheme belongs in the list that matches its sign.
    return ComputedLine{correctedProfit, {added, deducted}}.differsFrom(sum(added) - sum(deducted), gate);
}

Condition ProfitScheme::profitBeforeDebtInterestIsWrong(const Condition& gate) const {
    // The corrections are added with their sign, so one that lowers the profit is negative: 17,500
    // with -400 and -100 gives 17,000.
    const ComputedLine line{profitBeforeDebtInterest, {correctedProfit, fundCorrection, partialIncomeCorrection}};
    return line.differsFromSum(gate);
}

Condition ProfitScheme::taxableProfitIsWrong(const Condition& gate) const {
    return ComputedLine{taxableProfit, {profitBeforeDebtInterest, addedDebtInterest}}.differsFromSum(gate);
}

Condition ProfitScheme::determinedProfitIsWrong() const {
    // Starts from the corrected profit: with 17,500 and debt interest of 200 it expects 17,700,
    // even where corrections of -500 bring the taxable profit to 17,200.
    return ComputedLine{determinedProfit, {correctedProfit, addedDebtInterest}}.differsFromSum();
}

}  // namespace tesk_e77_2025::rules
