/*
 * Checks the balance of withdrawals, profit and contributions, first its agreement with the EÜR
 * and the profit found earlier, then its arithmetic up to the sum of all years.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(OverWithdrawals, FollowFromWithdrawalsProfitAndContributions) {
    // A loss raises the result: 1000 - (-300) - 200 = 1100, and 1100 - 200 = 900 with the balance
    // of earlier years.
    const Values balance{{E6006601, "1000,00"}, {E6006701, "200,00"}, {E6012802, "-300,00"},
                         {E6012501, "1000,00"}, {E6012201, "-300,00"}, {E6012301, "200,00"}, {E6012601, "1100,00"},
                         {E6011301, "-200,00"}, {E6011401, "900,00"}};
    // The wrong 500 comes from 1000 - 300 - 200. It also upsets the last sum, as 500 - 200 is not
    // 900, so two findings follow.
    expectFindings(minimalReturn() + balance, {
        {"other amounts in the EÜR", {{E6006601, "1,00"}, {E6006701, "1,00"}}, {"606600 E6012501", "606610 E6012301"}},
        {"none in the EÜR", {{E6006601, ""}, {E6006701, ""}}, {"606601 E6012501", "606611 E6012301"}},
        {"only the results", {{E6012501, ""}, {E6012201, ""}, {E6012301, ""}},
         {"606602 E6012501", "606612 E6012301", "606432 E6012601", "606652 E6012201"}},
        {"another profit in line 11", {{E6012802, "300,00"}}, {"606421 E6012201"}},
        {"the loss subtracted", {{E6012601, "500,00"}}, {"606433 E6012601", "606489 E6011401"}},
        {"only the sum of all years", {{E6012601, ""}, {E6011301, ""}}, {"606431 E6012601", "606490 E6011401"}},
        {"no sum of all years", {{E6011401, ""}}, {"606494 E6011401"}},
    }, {.within = {"/SZ/Erm_Ueber_Unterentnahme"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
