/*
 * Checks each partner's profit by laying a few changes at a time over one balanced partnership and
 * comparing the findings that result. A change without an instance falls on the first partner,
 * whose findings carry no instance number. The figures of twoPartners() must keep balancing, since
 * the cases expect findings only for what they change.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

Run inScheme() {
    return {.within = {"/SE/Ermittlung_Gewinn"}};
}

/// The second partner has an amount of its own in every line, so that a wrong sign or a forgotten line shows.
Values twoPartners() {
    // The amounts from 1 to 2048 are powers of two, so no two sets of them have the same sum. They
    // balance as 90000 - 20000 - 3000 - 1 - 2 + 4 + 8 + 16 + 32 + 64 + 128 + 256 - 512 - 1024 +
    // 2048 = 68017. Then 68017 - 30 - 400 = 67587, 67587 + 13 = 67600 and 68017 + 13 = 68030.
    return minimalPartnership() + minimalPartner(1) + minimalPartner(2) + inInstance(2, {
        {E6301201, "90000,00"}, {E6305501, "90000,00"}, {E6305301, "20000,00"}, {E6305601, "20000,00"},
        {E6307203, "3000,00"}, {E6307204, "1,00"}, {E6307205, "2,00"},
        {E6307206, "4,00"}, {E6307207, "8,00"}, {E6307208, "16,00"},
        {E6307302, "32,00"}, {E6307402, "64,00"}, {E6307502, "128,00"},
        {E6306401, "256,00"}, {E6304804, "512,00"}, {E6306702, "-1024,00"}, {E6306703, "2048,00"},
        {E6306801, "68017,00"},
        {E6308104, "100,00"}, {E6308105, "-30,00"}, {E6306902, "1000,00"}, {E6306903, "-400,00"},
        {E6307002, "67587,00"}, {E6307102, "13,00"}, {E6307202, "67600,00"}, {E6308503, "68030,00"},
    });
}

TEST(PartnerProfitDetermination, ChecksEachPartnerOnItsOwn) {
    // 27,99 is a cent below 4 + 8 + 16 = 28, the sum of E6307206 to E6307208. E6306902 is not part
    // of E6307002, so its sign can change without upsetting that result.
    expectFindings(twoPartners(), {
        {"totals", inInstance(2, {{E6301201, ""}, {E6305301, "27,99"}}),
         {"634040 E6305601 instance 2", "634028 E6305501 instance 2", "630681 E6307206 instance 2"}},
        {"allowance", inInstance(2, {{E6307203, "3000,01"}}),
         {"630678 E6307203 instance 2", "630648 E6306801 instance 2"}},
        {"added debt interest", {{E6307102, "1,00"}, {E6308503, "0,00"}}, {"630645 E6307202", "630660 E6308503"}},
        {"lone correction", inInstance(2, {{E6306903, ""}}),
         {"630646 E6306902 instance 2", "630644 E6307002 instance 2"}},
        {"same signs are no fault here", inInstance(2, {{E6306902, "-1000,00"}}), {}},
        {"whatever the legal form", {{E6000602, "350"}, {E6304808, "5,00", 2}},
         {"630448 E6304804", "630447 E6304807 row 2"}},
    }, inScheme());
}

TEST(PartnerProfitDetermination, MissingResultsAreReportedRuleByRule) {
    const Values noResults{{E6306801, ""}, {E6307002, ""}, {E6307202, ""}, {E6308503, ""}};
    // The blanks come last because later values replace earlier ones. E6308503 is blank as well,
    // but no finding is expected for it.
    EXPECT_EQ(findingsOf(twoPartners() + noResults + inInstance(2, noResults), inScheme()),
              (Findings{"630640 E6306801", "630640 E6306801 instance 2", "630641 E6307002",
                        "630641 E6307002 instance 2", "630642 E6307202", "630642 E6307202 instance 2"}));
}

}  // namespace
}  // namespace tesk_e77_2025::test
