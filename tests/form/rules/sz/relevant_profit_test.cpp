/*
 * Checks how the relevant profit grows out of the totals of the EÜR and four kinds of itemised
 * corrections. Every test goes through expectProfitFindings, which puts the same balanced totals
 * under the lines of the test. A test that adds corrections must therefore also replace E6012802,
 * or the result itself would be reported.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

void expectProfitFindings(const Values& changes, std::initializer_list<RuleCase> cases) {
    // The base is 1000 - 400 = 600. The changes are added last so that they can replace these
    // totals.
    const Values totals{{E6001201, "1000,00"}, {E6005301, "400,00"}, {E6014101, "1000,00"}, {E6014201, "400,00"},
                        {E6012802, "600,00"}};
    expectFindings(minimalReturn() + totals + changes, cases, {.within = {"/SZ/Erm_Massgeblicher_GuV"}});
}

TEST(RelevantProfit, StartsFromTheTotalsOfTheEuer) {
    expectProfitFindings({}, {
        {"no income in the EÜR", {{E6001201, ""}}, {"606656 E6014101"}},
        {"other expenses in the EÜR", {{E6005301, "400,01"}}, {"606658 E6014201"}},
        {"no expenses", {{E6014201, ""}, {E6012802, "1000,00"}}, {"606657 E6014101"}},
        {"no result", {{E6012802, ""}}, {"606414 E6012802"}},
        {"only the result", {{E6014101, ""}, {E6014201, ""}}, {"606657 E6014101", "606415 E6012802"}},
    });
}

TEST(RelevantProfit, AddsAndSubtractsItemisedCorrections) {
    // The result is 600 + 1 - 20 + 4 + 8 = 593. With the 20 added instead of subtracted it would
    // be 633, the value of the first case.
    const Values corrections{
        {E6014302, "Zulage"}, {E6014303, "1,00"}, {E6014301, "1,00"},
        {E6014402, "Bußgeld"}, {E6014403, "20,00"}, {E6014401, "20,00"},
        {E6014502, "Bürogemeinschaft"}, {E6014503, "4,00"}, {E6014501, "4,00"}, {E6006703, "4,00"},
        {E6014602, "Übergang"}, {E6014603, "8,00"}, {E6014601, "8,00"}, {E6006702, "8,00"},
        {E6012802, "593,00"}};
    // Each correction needs both a name and an amount in its row, and its rows must add up to its
    // total. Without a total, E6014601 gets two findings, since both its items and E6006702 call
    // for it. When E6006702 is missing, only the value 1 of E6000502 excuses the correction; the
    // value 2 does not.
    expectProfitFindings(corrections, {
        {"line 8 added", {{E6012802, "633,00"}}, {"606416 E6012802"}},
        {"second rows with one field", {{E6014303, "0,00", 2}, {E6014402, "Spende", 2}, {E6014503, "0,00", 2},
                                        {E6014602, "Aufgabe", 2}},
         {"606661 E6014302 row 2", "606664 E6014402 row 2", "606667 E6014502 row 2", "606670 E6014602 row 2"}},
        {"other items", {{E6014303, "2,00"}, {E6014403, "2,00"}, {E6014503, "2,00"}, {E6014603, "2,00"}},
         {"606660 E6014301", "606663 E6014401", "606666 E6014501", "606669 E6014601"}},
        {"no totals", {{E6014301, ""}, {E6014401, ""}, {E6014501, ""}, {E6014601, ""}, {E6012802, "600,00"}},
         {"606676 E6014601", "606659 E6014301", "606662 E6014401", "606665 E6014501", "606668 E6014601"}},
        {"no partnership in the EÜR", {{E6006703, ""}}, {"606673 E6014501"}},
        {"no change of method", {{E6006702, ""}}, {"606675 E6014601"}},
        {"given away", {{E6006702, ""}, {E6000502, "2"}}, {"606675 E6014601"}},
        {"sold", {{E6006702, ""}, {E6000502, "1"}}, {}},
    });
}

TEST(RelevantProfit, SubtractsAtLeastTheNonDeductibleExpensesOfTheEuer) {
    // The least amount is 30 + 20 + (100 - 80) = 70, which leaves 600 - 70 = 530. It is a lower
    // bound, so 100 passes as well.
    const Values expenses{{E6004001, "30,00"}, {E6004101, "20,00"}, {E6002701, "100,00"}, {E6003702, "80,00"},
                          {E6014401, "70,00"}, {E6012802, "530,00"}};
    expectProfitFindings(expenses, {
        {"a cent less", {{E6014401, "69,99"}, {E6012802, "530,01"}}, {"606672 E6014401"}},
        {"more", {{E6014401, "100,00"}, {E6012802, "500,00"}}, {}},
        {"none", {{E6014401, ""}, {E6012802, "600,00"}}, {"606671 E6014401"}},
        {"none, with a flat rate", {{E6014401, ""}, {E6012802, "600,00"}, {E6002304, "1,00"}}, {}},
    });
    // These cases start from the bare totals again. An amount of 0 does not call for E6014401, but
    // a negative one does.
    expectProfitFindings({}, {
        {"gifts of 0", {{E6004001, "0,00"}}, {}},
        {"a refund for the home office", {{E6005102, "-1,00"}}, {"606671 E6014401"}},
    });
}

}  // namespace
}  // namespace tesk_e77_2025::test
