/*
 * Tests the expense section of the return: its total, the flat rate, the farm flat rates taken
 * over from the LuF, and lines that need other lines beside them. Each test lays small changes
 * over a minimal return and looks at the findings from the paths it names, so a case need not be
 * complete elsewhere.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(BusinessExpenses, TheTotalTakesOffCommutingAndNonDeductibleAmounts) {
    // 600.00 + 6.00 = 606.00. With both deductions the total becomes 606.00 - 100.00 - 6.00 =
    // 500.00.
    const Values lines{{E6001601, "600,00"}, {E6006405, "6,00"}, {E6005301, "606,00"}};
    expectFindings(minimalReturn() + lines, {
        {"no total", {{E6005301, ""}}, {"600597 E6005301 hint"}},
        {"no lines", {{E6001601, ""}, {E6006405, ""}}, {"600604 E6005301"}},
        {"a cent too little", {{E6005301, "605,99"}}, {"600614 E6005301"}},
        {"both deductions", {{E6002701, "100,00"}, {E6003601, "6,00"}, {E6005301, "500,00"}}, {}},
        {"what does not enter it", {{E6004015, "1,00"}, {E6004001, "2,00"}, {E6004804, "4,00"}}, {}},
    }, {.within = {"/EUER/BAus/Summe_BAus"}});
}

// Further expenses are looked at line by line, not as a sum: 50.00 and -50.00 cancel out and still
// bring the hint, while lines of 0.00 do not. An entry in E6003601, even of 0.00, or the legal
// form 621 lifts the rule.
TEST(BusinessExpenses, TheFlatRateStandsAloneAndWithinTheIncome) {
    const Values flatRate{{E6002304, "1000,00"}, {E6001201, "1000,00"}, {E6005301, "1000,00"}};
    // The total rises with the services, 1000.00 + 50.00, because the path filter of this test
    // takes in the findings on the total too.
    const Values services{{E6001701, "50,00"}, {E6005301, "1050,00"}};
    expectFindings(minimalReturn() + flatRate, {
        {"above the income", {{E6001201, "999,99"}}, {"600546 E6002304"}},
        {"a further expense", services, {"600729 E6002304 hint"}},
        {"two that cancel out", {{E6001701, "50,00"}, {E6001801, "-50,00"}}, {"600729 E6002304 hint"}},
        {"an investment deduction", {{E6004804, "0,01"}}, {"600729 E6002304 hint"}},
        {"further expenses of 0", {{E6001701, "0,00"}, {E6002301, "0,00"}}, {}},
        {"a correction, even of 0", services + Values{{E6003601, "0,00"}}, {}},
        {"an association", services + Values{{E6000602, "621"}}, {}},
    }, {.within = {"/EUER/BAus"}});
}

TEST(BusinessExpenses, FarmFlatRatesComeFromTheLuf) {
    // The second pair is 0.00 on both sides and still has to be carried over: without E6002403 the
    // case expects 600702.
    const Values carried{{E6701101, "70,00"}, {E6002402, "70,00"}, {E6701501, "0,00"}, {E6002403, "0,00"}};
    expectFindings(minimalReturn() + carried + Values{{E6005301, "70,00"}}, {
        {"not carried", {{E6002402, ""}, {E6002403, ""}, {E6005301, "0,00"}}, {"600699 E6002402", "600702 E6002403"}},
        {"other amounts", {{E6701101, "70,01"}, {E6701501, "0,01"}}, {"600700 E6002402", "600703 E6002403"}},
        {"no LuF", {{E6701101, ""}, {E6701501, ""}}, {"600701 E6002402", "600704 E6002403"}},
    }, {.within = {"/EUER/BAus"}});
}

// The lines differ in what satisfies them. Costs of 0.00 are enough against 600562 but not against
// 600564, while 0.01 in E6006103 clears both, even for commuting of 50.00. Reductions in E6003102
// are held against the sum of the add-backs, 1.00 + 2.00 = 3.00, so 3.01 is a cent over.
TEST(BusinessExpenses, SomeLinesRestOnOthers) {
    // These cases enter expenses without a total in E6005301. The path of the total is therefore
    // left out of the list at the end; adding it would bring in findings such as 600597.
    expectFindings(minimalReturn(), {
        {"reductions without add-backs", {{E6003102, "0,00"}}, {"600563 E6003102"}},
        {"which a corporation may have", {{E6003102, "0,00"}, {E6000602, "590"}}, {}},
        {"reductions up to the add-backs", {{E6003102, "3,00"}, {E6007302, "1,00"}, {E6007502, "2,00"}}, {}},
        {"and beyond", {{E6003102, "3,01"}, {E6007302, "1,00"}, {E6007402, "2,00"}}, {"600573 E6003102"}},
        {"maintenance without line 41", {{E6004015, "0,00"}}, {"600522 E6003301"}},
        {"reserves not carried", {{E6006301, "9,00"}}, {"604019 E6005201"}},
        {"no reserves formed", {{E6005201, "9,00"}}, {"604018 E6005201"}},
        {"other reserves formed", {{E6005201, "9,00"}, {E6006301, "8,00"}}, {"604020 E6005201"}},
        {"private use of a car without costs", {{E6000901, "50,00"}}, {"600562 E6002701"}},
        {"commuting without costs", {{E6002701, "50,00"}}, {"600562 E6002701", "600564 E6002701"}},
        {"commuting with costs of 0", {{E6002701, "50,00"}, {E6005801, "0,00"}}, {"600564 E6002701"}},
        {"commuting in a private car", {{E6002701, "50,00"}, {E6006103, "0,01"}}, {}},
    }, {.within = {"/EUER/BAus/AfA", "/EUER/BAus/Raumkosten_u_sonst", "/EUER/BAus/Sonst_unbeschraenkt",
                   "/EUER/BAus/KFZ_u_Fahrtkosten"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
