/*
 * Checks that the amount to be added is the lower of two results and agrees with the one in the
 * EÜR.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(AdditionAmount, IsTheLowerAmountAndReachesTheEuer) {
    const Values addition{{E6013401, "1200,00"}, {E6013801, "800,00"}, {E6013901, "800,00"}, {E6007102, "800,00"}};
    // The lower of 1200 and 800 is 800. Taking 1200 breaks two rules at once, the choice of the
    // lower amount and the match with E6007102. An EÜR amount of 0 does not call for 606622, and
    // neither does 800 once the legal form is 270.
    expectFindings(minimalReturn() + addition, {
        {"the higher amount", {{E6013901, "1200,00"}}, {"606476 E6013901", "606475 E6013901"}},
        {"on its own", {{E6013401, ""}, {E6013801, ""}}, {"606468 E6013901"}},
        {"not carried over", {{E6007102, ""}}, {"606473 E6013901"}},
        {"only in the EÜR", {{E6013901, ""}}, {"606622 E6013901", "606469 E6013901"}},
        {"only in the EÜR, as 0", {{E6013901, ""}, {E6007102, "0,00"}}, {"606469 E6013901"}},
        {"only in a partnership's EÜR", {{E6013401, ""}, {E6013801, ""}, {E6013901, ""}, {E6000602, "270"}}, {}},
    }, {.within = {"/SZ/Hinzurechnungsbetrag"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
