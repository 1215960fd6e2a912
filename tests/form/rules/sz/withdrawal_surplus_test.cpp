/*
 * Checks the surplus of withdrawals over contributions, which is built up in a pre-column and
 * carried into a main column. This year's amounts come from the balance tested in
 * over_withdrawals_test.cpp, and those of earlier years are added to them.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(WithdrawalSurplus, IsAccumulatedInTwoColumns) {
    // Withdrawals are 50 + 30 = 80 and contributions 10 + 90 = 100, so the surplus is 80 - 100 =
    // -20.
    const Values columns{
        {E6012501, "50,00"}, {E6011501, "50,00"}, {E6011601, "30,00"}, {E6011701, "80,00"}, {E6011702, "80,00"},
        {E6012301, "10,00"}, {E6011801, "10,00"}, {E6011901, "90,00"}, {E6012001, "100,00"}, {E6012002, "100,00"},
        {E6012102, "-20,00"}};
    // 1 - 2 = -1 shows that the surplus is taken from the main column. The last two cases both
    // lose E6011702 and one total of the contributions; only when the pre-column total remains
    // without its main column is the surplus reported too.
    expectFindings(minimalReturn() + columns, {
        {"other amounts this year", {{E6011501, "1,00"}, {E6011801, "1,00"}},
         {"606495 E6011501", "606498 E6011701", "606607 E6011801", "606609 E6012001"}},
        {"only the totals", {{E6011501, ""}, {E6011601, ""}, {E6011801, ""}, {E6011901, ""}},
         {"606497 E6011501", "606603 E6011701", "606608 E6011801", "606613 E6012001"}},
        {"no totals in the pre-column", {{E6011701, ""}, {E6012001, ""}},
         {"606604 E6011701", "606614 E6012001", "606606 E6011702", "606616 E6012002"}},
        {"other totals in the main column", {{E6011702, "1,00"}, {E6012002, "2,00"}},
         {"606605 E6011702", "606615 E6012002", "606619 E6012102"}},
        {"no surplus", {{E6012102, ""}}, {"606617 E6012102"}},
        {"contributions in the pre-column call for the balance", {{E6011702, ""}, {E6012002, ""}},
         {"606606 E6011702", "606616 E6012002", "606618 E6012102", "606619 E6012102"}},
        {"those in the main column do not", {{E6011702, ""}, {E6012001, ""}},
         {"606614 E6012001", "606606 E6011702", "606616 E6012002"}},
    }, {.within = {"/SZ/Erm_Entnahmeueberschuss"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
