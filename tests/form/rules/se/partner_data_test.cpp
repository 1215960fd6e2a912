/*
 * Tests that an SE may not deny a land disposal when the AVSE of the same partner shows an amount.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(SePartnerData, DeniesNoLandDisposalThatTheRegisterShows) {
    const Values secondPartnerHasRegister = minimalPartnership() + minimalPartner(1) + minimalPartner(2)
                                            + Values{{Beteiligter_0, "2"}, {E6500001, "Muster"}, {E6500003, "9181"}};
    // The single AVSE is instance 1 but has key 2, so findings name SE instance 2. Its E6300005 is
    // \"2\" from minimalPartner; left blank, it draws just the finding for a missing answer.
    expectFindings(secondPartnerHasRegister, {
        {"in a row", {{E6507020, "1000,00", 3}}, {"631025 E6300005 instance 2"}},
        {"in a total alone", {{E6507141, "300,00"}}, {"631025 E6300005 instance 2"}},
        {"of nothing", {{E6507040, "0,00"}, {E6507041, "0,00"}}, {}},
        {"admitted", {{E6507020, "1000,00"}, {E6300005, "1", 1, 2}}, {}},
        {"not answered", {{E6507020, "1000,00"}, {E6300005, "", 1, 2}}, {"631020 E6300005 instance 2"}},
    }, {.within = {"/SE/Bet"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
