/*
 * Checks the two amounts from which the non-deductible interest is chosen: a percentage of the
 * lower surplus, and a ceiling taken from the interest actually paid. Both tests lay their lines
 * over the minimal return through expectInterestFindings. Each case then starts again from those
 * lines, so its changes do not reach the next one.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

void expectInterestFindings(const Values& lines, std::initializer_list<RuleCase> cases) {
    expectFindings(minimalReturn() + lines, cases, {.within = {"/SZ/Schuldzins_Nichtabziehbar"}});
}

TEST(NonDeductibleInterest, IsSixPercentOfTheLowerAmountRoundedDown) {
    // 6 % of 1234,66 is 74,0796, which is cut to 74,07; rounding to the nearest cent would give
    // 74,08. A negative base gives 0, not a negative amount.
    expectInterestFindings({{E6011401, "1234,66"}, {E6012102, "5000,00"}, {E6013401, "74,07"}}, {
        {"rounded to the nearest cent", {{E6013401, "74,08"}}, {"606437 E6013401"}},
        {"a lower surplus", {{E6012102, "1000,00"}, {E6013401, "60,00"}}, {}},
        {"never below 0", {{E6011401, "-1000,00"}, {E6013401, "0,00"}}, {}},
        {"missing", {{E6013401, ""}}, {"606438 E6013401"}},
        {"on its own", {{E6011401, ""}, {E6012102, ""}}, {"606439 E6013401"}},
    });
}

TEST(NonDeductibleInterest, IsCappedByTheInterestAboveTheAllowance) {
    const Values interest{{E6004303, "10000,00"}, {E6012202, "10000,00"}, {E6012303, "Investitionskredit"},
                          {E6012304, "1000,00"}, {E6012302, "1000,00"}, {E6013801, "6950,00"}};
    // The ceiling is 10000 - 1000 - 2050 = 6950, and 2000 - 1000 - 2050 would be negative, so 0 is
    // expected. The second row raises the corrections to 1001, which no longer matches E6012302,
    // and it also lacks its name.
    expectInterestFindings(interest, {
        {"without the allowance", {{E6013801, "9000,00"}}, {"606457 E6013801"}},
        {"never below 0", {{E6004303, "2000,00"}, {E6012202, "2000,00"}, {E6013801, "0,00"}}, {}},
        {"no ceiling", {{E6013801, ""}}, {"606458 E6013801"}},
        {"only the ceiling", {{E6012202, ""}, {E6012302, ""}},
         {"606464 E6012202", "606650 E6012302", "606459 E6013801"}},
        {"a nameless correction", {{E6012304, "1,00", 2}}, {"606651 E6012302", "606649 E6012303 row 2"}},
        {"other interest in the EÜR", {{E6004303, "1,00"}}, {"606462 E6012202"}},
        {"none in the EÜR", {{E6004303, ""}}, {"606463 E6012202"}},
    });
}

}  // namespace
}  // namespace tesk_e77_2025::test
