/*
 * Tests flat-rate forestry expenses and their total against wood income chosen so that the shares
 * do not come out in whole cents.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(Forestry, ExpensesAreAShareOfTheIncomeRoundedUp) {
    // A fifth of 1000,01 is 200,002, hence 200,01, and 55 percent of 1000,02 is 550,011, hence
    // 550,02. Income of 2000,03 exceeds 1900,00 + 90,03 by exactly 10,00, which is still allowed.
    const Values wood{{E6700401, "1"}, {E6701201, "1"}, {E6701301, "1000,01"}, {E6701302, "200,01"},
                      {E6701401, "1000,02"}, {E6701402, "550,02"}, {E6701501, "750,03"},
                      {E6000301, "1900,00"}, {E6001001, "90,03"}};
    expectFindings(minimalReturn() + wood, {
        {"rounded to the nearest cent", {{E6701302, "200,00"}, {E6701402, "550,01"}},
         {"670102 E6701302", "670104 E6701402", "670106 E6701501"}},
        {"no expenses", {{E6701302, ""}, {E6701402, ""}}, {"670101 E6701301", "670103 E6701401", "670107 E6701501"}},
        {"no total", {{E6701501, ""}}, {"670105 E6701501"}},
        {"not confirmed and not applied for", {{E6700401, ""}, {E6701201, ""}}, {"670050 E6700401", "670100 E6701201"}},
        {"more than 10 euros above the EÜR's income", {{E6001001, "90,02"}}, {"670108 E6701301"}},
    }, {.within = {"/LuF"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
