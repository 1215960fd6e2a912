// SE lines 19 to 69: a partner's special business expenses. The itemised lines that the EÜR has too are in
// families/twin_lines.cpp, and what is taken over from the partner's asset register is in depreciation.cpp.

#include <array>

#include "form/rules/families/expenses.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::se {
namespace {

// Signed and unsigned lines are kept apart, and no key stands in both lists. Flat rates, formed
// reserves, commuting costs, non-deductible expenses and the investment deduction are in neither,
// because Expenses has a member of its own for each.
constexpr std::array kSignedLines{
    E6301601, E6301701, E6301801, E6302101, E6303201, E6303703, E6303301, E6303901, E6304004, E6304003,
    E6304801, E6304304, E6304313, E6304402, E6304405, E6304408, E6304411, E6304414, E6304501, E6304202,
    E6304303, E6305001, E6304901, E6304002, E6304102, E6303101, E6304302, E6305801, E6305903, E6306003,
};
constexpr std::array kUnsignedLines{
    E6301901, E6302001, E6302201, E6303102, E6302301, E6303302, E6302401, E6305101, E6305002, E6306405,
    E6306103, E6303702,
};

// The flat rate beside other expenses gives only a hint, while the itemised farm flat rates are
// checked with errors.
void flatRates(const Section& section, const Expenses& expenses) {
    section.hint(630729).at(expenses.flatRate).global()
        .when(expenses.flatRateIsNotAlone())
        .say(flatRateMessage("19", "68"));

    expenseLine(section, {.group = "Bebau_Weinbau_Forst", .numbers = {630330, 630331, 630332},
                          .subject = "zu sachlichem Bebauungskostenrichtbetrag und Ausbaukostenrichtbeträgen für "
                                     "Weinbaubetriebe/zur Betriebsausgabenpauschale für Forstwirte"});
}

void costReductions(const Section& section) {
    // The add-backs are the totals of the three earlier years from the profit computation. With
    // 1,000 and 500 added back, the reductions have 1,500 to stay within.
    const CostReductions reductions{.total = E6303102, .addBacks = {E6307302, E6307402, E6307502}};

    reductionsStayWithinAddBacks(section.error(630573), reductions);
    // The extra condition limits this rule to returns in which a reduction was entered.
    reductionsNeedAddBacks(section.error(630563), reductions, areAllGiven(reductions.total));
}

}  // namespace

// Describes the expense fields once and hands that description to the shared rules. The total
// checked near the end, E6305301, is the amount that profitDetermination carries into its scheme.
void specialExpenses(RuleBook& rules) {
    const Section section = rules.section("/SE/Sonder_BAus");
    const Expenses expenses{
        .name = "Sonderbetriebsausgaben",
        .flatRate = E6302304,
        .farmFlatRates = E6301501,
        .signedLines = kSignedLines,
        .unsignedLines = kUnsignedLines,
        .formedReserves = {.sources = E6306301, .target = E6305201},
        .commutingCosts = E6302701,
        .nonDeductible = E6303601,
        .total = E6305301,
        .investmentDeduction = E6304804,
    };

    flatRates(section, expenses);
    costReductions(section / "AfA/Herabsetzung_P7g/Sum");

    // Line 36 says how much of line 35 is maintenance, even if that is nothing.
    (section / "Raumkosten_u_sonst").error(630522).at(E6303301)
        .when(isPartlyGiven(E6303301, E6304015))
        .say("Die Felder in den Zeilen 35 und 36 wurden nicht gemeinsam eingegeben.");

    // The source is the total of formed reserves from reserves.cpp, so the three numbers stand for
    // an empty target, an empty source and amounts that differ.
    formedReserves(section / "Sonst_unbeschraenkt/Weitere_Angabe", expenses,
                   {.missingTarget = 634019, .missingSource = 634018, .wrongTarget = 634020});
    // These four fields come from both lists above: three are signed lines, the last is an
    // unsigned one.
    const Fields vehicleCosts{E6305801, E6305903, E6306003, E6306103};
    commutingNeedsVehicleCosts((section / "KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum").error(630564),
                               expenses.commutingCosts, vehicleCosts);
    // Checks the total against the lines it is made of. The rule after it covers the case where
    // the annex exists but the total is empty.
    expenseTotal(section / "Summe_BAus", expenses, {.missingLines = 630604, .wrongTotal = 630614});

    (section / "Summe_BAus").error(630597).at(expenses.total).global()
        .when(exists("/SE") && areAllEmpty(expenses.total))
        .say(missingExpensesMessage(expenses, "54"));
}

}  // namespace tesk_e77_2025::rules::se
