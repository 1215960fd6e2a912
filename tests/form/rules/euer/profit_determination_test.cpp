/*
 * Tests the section that leads from income and expenses to the taxable profit. Most cases alter a
 * complete scheme whose results follow from one another: E6006801 from the lines above it,
 * E6007002 from E6006801, and E6007202 from E6007002. Since a result is checked against the
 * entries it rests on, not against recalculated ones, a single wrong entry is reported just where
 * it is used directly. Further tests cover the itemised tables and the legal forms that are exempt
 * from some rules.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

// Changes to totals and legal form also touch other sections; the path keeps their findings out of
// the expected lists.
Run inScheme() {
    return {.within = {"/EUER/Ermittlung_Gewinn"}};
}

/// Every line has an amount of its own, so that a wrong sign or a forgotten line shows.
Values fullScheme() {
    // The small lines are powers of two, so no mix of wrong signs can cancel out. 90000.00 -
    // 20000.00 - 3000.00 - 1.00 - 2.00 + 4.00 + 8.00 + 16.00 + 32.00 + 64.00 + 128.00 + 256.00 -
    // 512.00 - 1024.00 + 2048.00 = 68017.00. Then 68017.00 - 30.00 - 400.00 = 67587.00, and 13.00
    // more make 67600.00. E6008503 leaves out the two corrections: 68017.00 + 13.00 = 68030.00.
    return minimalReturn() + Values{
        {E6001201, "90000,00"}, {E6005501, "90000,00"}, {E6005301, "20000,00"}, {E6005601, "20000,00"},
        {E6007203, "3000,00"}, {E6007204, "1,00"}, {E6007205, "2,00"},
        {E6007206, "4,00"}, {E6007207, "8,00"}, {E6007208, "16,00"},
        {E6007302, "32,00"}, {E6007402, "64,00"}, {E6007502, "128,00"},
        {E6006401, "256,00"}, {E6004804, "512,00"}, {E6006702, "-1024,00"}, {E6006703, "2048,00"},
        {E6006801, "68017,00"},
        {E6008104, "100,00"}, {E6008105, "-30,00"}, {E6006902, "1000,00"}, {E6006903, "-400,00"},
        {E6007002, "67587,00"}, {E6007102, "13,00"}, {E6007202, "67600,00"}, {E6008503, "68030,00"},
    };
}

// The profit is worked out from the carried amounts E6005501 and E6005601. Clearing those upsets
// E6006801, while clearing the totals they come from does not.
TEST(ProfitDetermination, OpensWithTheTotalsOfIncomeAndExpenses) {
    expectFindings(fullScheme(), {
        {"other totals", {{E6001201, "90000,01"}, {E6005301, "20000,01"}}, {"604030 E6005501", "604040 E6005601"}},
        {"no totals", {{E6001201, ""}, {E6005301, ""}}, {"604028 E6005501", "604038 E6005601"}},
        {"not carried", {{E6005501, ""}, {E6005601, ""}}, {"604029 E6005501", "604039 E6005601", "600648 E6006801"}},
    }, inScheme());
}

// A wrong E6006801 is reported itself and again in E6007002 and E6008503, which build on it, but
// not in E6007202, which starts from E6007002. An unreadable line gives its format finding alone,
// without a mismatch in the result.
TEST(ProfitDetermination, EachResultIsGivenAndFollowsFromTheLinesAboveIt) {
    expectFindings(fullScheme(), {
        {"a line is a cent off", {{E6007205, "2,01"}}, {"600648 E6006801"}},
        {"a faulty line spoils no result", {{E6007205, "3"}}, {"zahlOhneDezimalTrenner E6007205"}},
        {"corrected profit", {{E6006801, "68017,01"}}, {"600648 E6006801", "600644 E6007002", "600661 E6008503"}},
        {"fund correction", {{E6008105, "-31,00"}}, {"600644 E6007002"}},
        {"added debt interest", {{E6007102, ""}}, {"600645 E6007202", "600661 E6008503"}},
        {"no results", {{E6006801, ""}, {E6007002, ""}, {E6007202, ""}, {E6008503, ""}},
         {"600640 E6006801", "600641 E6007002", "600642 E6007202"}},
    }, inScheme());
}

TEST(ProfitDetermination, LimitsTaxFreeIncomeAndNonDeductibleExpenses) {
    expectFindings(fullScheme(), {
        {"allowance above 3,000", {{E6007203, "3000,01"}, {E6007204, "0,99"}}, {"600678 E6007203"}},
        {"all expenses added back", {{E6007208, "19988,00"}, {E6007204, "19973,00"}}, {}},
        {"a cent more", {{E6007208, "19988,01"}, {E6007204, "19973,01"}}, {"600681 E6007206"}},
    }, inScheme());
}

TEST(ProfitDetermination, ChangeOfMethodIsItemisedAndFollowsASale) {
    // The items cancel out, 50.00 - 50.00 = 0.00. Without the second value the sum is 50.00, so
    // the total E6006702 no longer fits.
    const Values itemised{{E6006705, "Forderungen"}, {E6006706, "50,00"}, {E6006705, "Schulden", 2},
                          {E6006706, "-50,00", 2}, {E6006702, "0,00"}};
    expectFindings(minimalReturn() + itemised, {
        {"value without designation", {{E6006705, "", 2}}, {"600690 E6006705 row 2"}},
        {"designation without value", {{E6006706, "", 2}}, {"600691 E6006702"}},
        {"only designations", {{E6006706, ""}, {E6006706, "", 2}, {E6006702, ""}}, {"600692 E6006702"}},
    }, inScheme());
    // A sale calls for an entry in E6006702, and 0.00 will do.
    expectFindings(minimalReturn(), {
        {"sold", {{E6000502, "1"}}, {"600043 E6006702"}},
        {"sold, nothing to adjust", {{E6000502, "1"}, {E6006702, "0,00"}}, {}},
        {"given away", {{E6000502, "2"}}, {}},
    }, inScheme());
}

TEST(ProfitDetermination, PartlyExemptIncomeComesWithItsCorrection) {
    // These rows add up to the totals already in the scheme: 100.00 and -30.00 for the funds,
    // 1000.00 and -400.00 for the other income.
    const Values rows{{E6008106, "Aktienfonds"}, {E6008107, "100,00"}, {E6008108, "-30,00"},
                      {E6006906, "Dividende"}, {E6006907, "1000,00"}, {E6006909, "-400,00"}};
    // Row and total turn negative together, so the sums still fit and only the sign shared with
    // the correction of -400.00 remains to be reported.
    const Values losses{{E6006907, "-1000,00"}, {E6006902, "-1000,00"}};
    // Clearing the totals of corrections also upsets E6007002, because corrections enter the
    // profit and the amounts themselves do not.
    expectFindings(fullScheme() + rows, {
        {"lone amounts of 0", {{E6008107, "0,00", 2}, {E6006909, "0,00", 3}},
         {"600694 E6008106 row 2", "600453 E6006906 row 3"}},
        {"other amounts", {{E6008107, "99,00"}, {E6006907, "999,00"}}, {"600696 E6008104", "600455 E6006902"}},
        {"other corrections", {{E6008108, "-29,00"}, {E6006909, "-39,00"}}, {"600698 E6008105", "600457 E6006903"}},
        {"no totals of amounts", {{E6008104, ""}, {E6006902, ""}},
         {"600695 E6008104", "600693 E6008104", "600454 E6006902", "600646 E6006902"}},
        {"no totals of corrections", {{E6008105, ""}, {E6006903, ""}},
         {"600697 E6008105", "600693 E6008104", "600456 E6006903", "600646 E6006902", "600644 E6007002"}},
        {"same signs", losses, {"600658 E6006902"}},
        {"same signs in a partnership", losses + Values{{E6000602, "270"}}, {}},
    }, inScheme());
}

TEST(ProfitDetermination, PassesACorporationByExceptForTransfersAndTheDeterminedProfit) {
    // One return carries faults from several rules at once, so that the two checks below differ in
    // the legal form and nothing else.
    const Values faulty = fullScheme() + Values{{E6001201, ""}, {E6006404, "5,00"}, {E6007305, "Bagger"},
                                                {E6007102, ""}};
    EXPECT_EQ(findingsOf(faulty, inScheme()), (Findings{"604028 E6005501", "600663 E6007305", "600446 E6006401",
                                                        "600444 E6006403", "600645 E6007202", "600661 E6008503"}));
    // Of the six findings two remain for a corporation: the income total that is missing behind
    // E6005501, and E6008503, which still says 68030.00 although 68017.00 is left without the
    // interest.
    EXPECT_EQ(findingsOf(faulty + Values{{E6000602, "350"}}, inScheme()),
              (Findings{"604028 E6005501", "600661 E6008503"}));
}

}  // namespace
}  // namespace tesk_e77_2025::test
