// What the business expenses of the EÜR and a partner's special business expenses in the SE share beyond their
// itemised lines and the transfers from the asset register: the rules that weigh one line against others.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "form/rules/families/transfers.h"

namespace tesk_e77_2025::rules {

/// Every line that enters the total of the expenses stands here once.
struct Expenses {
    struct TotalNumbers {
        int missingLines;
        int wrongTotal;
    };

    /// Something else is deducted beside the flat rate, and the filer has not corrected that.
    Condition flatRateIsNotAlone() const;

    /// "Betriebsausgaben" or "Sonderbetriebsausgaben".
    std::string_view name;
    /// The flat rate for certain professions.
    FieldKey flatRate;
    /// The flat rates of wine growers and foresters.
    Fields farmFlatRates;
    /// The lines of actual costs, by whether their format admits a minus sign.
    std::span<const FieldKey> signedLines;
    std::span<const FieldKey> unsignedLines;
    Transfer formedReserves;
    /// These two are taken off the other lines.
    FieldKey commutingCosts;
    FieldKey nonDeductible;
    FieldKey total;
    /// Lowers the profit too, but only in the profit determination.
    FieldKey investmentDeduction;
};

std::string flatRateMessage(std::string_view flatRateLine, std::string_view nonDeductibleLine);
std::string missingExpensesMessage(const Expenses& expenses, std::string_view otherExpensesLine);

void formedReserves(const Section& section, const Expenses& expenses, Transfer::Numbers numbers);
void expenseTotal(const Section& section, const Expenses& expenses, Expenses::TotalNumbers numbers);

/// Only what is claimed as vehicle costs can be corrected for the way to work.
void commutingNeedsVehicleCosts(RuleDraft rule, FieldKey commutingCosts, const Fields& vehicleCosts);

/// The cost of an asset may be reduced by as much as is added back of the investment deductions of earlier years.
struct CostReductions {
    FieldKey total;
    Fields addBacks;
};

void reductionsNeedAddBacks(RuleDraft rule, const CostReductions& reductions, const Condition& applies);
void reductionsStayWithinAddBacks(RuleDraft rule, const CostReductions& reductions);

}  // namespace tesk_e77_2025::rules
