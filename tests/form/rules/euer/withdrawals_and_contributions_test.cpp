/*
 * Compares E6006601 and E6006701 with the amounts that they must at least reach, using values that
 * lie exactly on each limit.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(WithdrawalsAndContributions, CoverWhatASoleTraderDeclaresElsewhere) {
    // E6006601 equals 200,00 + 100,00, so 299,99 is a cent short. E6004303 stands a cent above
    // 2050,00, and at 2050,00 the same shortfall draws nothing. E6006701 just matches the 10,00 of
    // E6006103.
    const Values declared{{E6000901, "200,00"}, {E6001001, "100,00"}, {E6006601, "300,00"}, {E6004303, "2050,01"},
                          {E6006103, "10,00"}, {E6006701, "10,00"}};
    expectFindings(minimalReturn() + declared, {
        {"less than the private use", {{E6006601, "299,99"}}, {"600902 E6006601"}},
        {"the same with little debt interest", {{E6006601, "299,99"}, {E6004303, "2050,00"}}, {}},
        {"no withdrawals", {{E6006601, ""}}, {"600902 E6006601", "600904 E6006601"}},
        {"less than the vehicle costs", {{E6006701, "9,99"}}, {"600903 E6006701"}},
        {"no contributions", {{E6006701, ""}}, {"600904 E6006601", "600903 E6006701"}},
        {"a partnership needs neither", {{E6000602, "270"}, {E6006601, ""}, {E6006701, ""}}, {}},
        {"unnamed rows", {{E6006604, "300,00", 2}, {E6006707, "9,00"}},
         {"600480 E6006603 row 2", "600485 E6006701", "600483 E6006704"}},
    }, {.within = {"/EUER/Zus_Angabe_EinzelUntern"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
