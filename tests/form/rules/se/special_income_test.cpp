/*
 * Checks that the income lines of a partner add up to the total and that dissolved reserves are
 * carried into them, separately for each of two partners.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(SpecialIncome, EachPartnersTotalIsTheSumOfItsLines) {
    // 300 + 200 = 500, where the 200 of E6301101 is carried from E6306302. Without E6301101 the
    // lines give only 300, hence the second finding on the total.
    const Values lines{{E6300010, "300,00"}, {E6301101, "200,00"}, {E6306302, "200,00"}, {E6301201, "500,00"}};
    expectFindings(minimalPartnership() + minimalPartner(1) + minimalPartner(2) + inInstance(2, lines), {
        {"no totals", {{E6301201, ""}, {E6301201, "", 1, 2}}, {"630253 E6301201", "630253 E6301201 instance 2"}},
        {"no lines", {{E6301201, "500,00"}}, {"630260 E6301201"}},
        {"reserves not carried", {{E6301101, "", 1, 2}}, {"634009 E6301101 instance 2", "630271 E6301201 instance 2"}},
        {"no reserves dissolved", {{E6301101, "0,00"}}, {"634008 E6301101"}},
        {"other reserves dissolved", {{E6306302, "1,00", 1, 2}}, {"634010 E6301101 instance 2"}},
    }, {.within = {"/SE/Sonder_BEin"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
