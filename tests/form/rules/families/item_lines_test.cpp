/*
 * Drives the rules for lists of designation and amount rows with their total, for income, for
 * expenses and for each partner separately. Most cases go through the short findings. The last
 * test calls validate itself, because the short form leaves out the message text.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(ItemLines, AnIncomeRowNeedsBothFieldsAndTheTotalIsTheExactSum) {
    // Row 2 stays empty, so a gap between rows is allowed. Plain doubles would not add 0,10 and
    // 0,20 to exactly 0,30, so this total guards the exact arithmetic.
    const Values rows{{E6000802, "Lieferwagen"}, {E6000803, "0,10"}, {E6000802, "Regal", 3}, {E6000803, "0,20", 3}};
    // The -5,00 takes the sum to -4,70, so it breaks the total as well as lacking a designation.
    // The faulty \"1\" draws its formal error alone, without a follow-up finding on row or total.
    expectFindings(minimalReturn() + rows + Values{{E6000801, "0,30"}}, {
        {"no total", {{E6000801, ""}}, {"600322 E6000801"}},
        {"a cent too much", {{E6000801, "0,31"}}, {"600323 E6000801"}},
        {"a total needs no rows", {{E6000802, ""}, {E6000803, ""}, {E6000802, "", 3}, {E6000803, "", 3}}, {}},
        {"a designation alone", {{E6000802, "Tisch", 99}}, {"600321 E6000802 row 99"}},
        {"a negative amount alone", {{E6000803, "-5,00", 2}}, {"600323 E6000801", "600321 E6000802 row 2"}},
        {"0 needs no designation", {{E6000803, "0,00", 2}}, {}},
        {"a faulty amount is neither missing nor summed", {{E6000803, "1"}}, {"zahlOhneDezimalTrenner E6000803"}},
    }, {.within = {"/EUER/BEin/Anlagevermoegen"}});
}

TEST(ItemLines, AnExpenseRowMayHoldADesignationAlone) {
    // The amounts 1,00 and 2,00 match the total 3,00, which leaves just the two designations to
    // report. Unlike an income row, a designation may stand without an amount here.
    expectFindings(minimalReturn(), {
        {"a designation alone", {{E6001802, "Aushilfe"}}, {}},
        {"amounts alone", {{E6001803, "1,00"}, {E6001803, "2,00", 2}, {E6001801, "3,00"}},
         {"600342 E6001802", "600342 E6001802 row 2"}},
        {"0 needs a total but no designation", {{E6001803, "0,00"}}, {"600343 E6001801"}},
        {"the row rule has the highest number here", {{E6004014, "80,00"}}, {"600486 E6004015", "600488 E6004013"}},
        {"the other part of a limited expense", {{E6004007, "Wein"}, {E6004008, "30,00"}, {E6004001, "30,00"}},
         {"600409 E6004002"}},
    }, {.within = {"/EUER/BAus/Personal", "/EUER/BAus/Raumkosten_u_sonst", "/EUER/BAus/Beschr_abziehbar"}});
}

TEST(ItemLines, EachPartnerHasListsOfTheirOwn) {
    const Values wages{{E6301802, "Aushilfe"}, {E6301803, "60,00"}, {E6301801, "60,00"}};
    // The third and fourth entries of a change are row and instance. The 5,00 goes to row 2 of the
    // second partner, whose total of 60,00 no longer fits, while the first partner's equal list
    // stays without findings.
    expectFindings(minimalPartnership() + minimalPartner(1) + minimalPartner(2) + wages + inInstance(2, wages), {
        {"a further amount alone", {{E6301803, "5,00", 2, 2}},
         {"630344 E6301801 instance 2", "630342 E6301802 row 2 instance 2"}},
        {"an income designation alone", {{E6300014, "Gehalt", 1, 2}}, {"630300 E6300014 instance 2"}},
    }, {.within = {"/SE/Sonder_BEin", "/SE/Sonder_BAus/Personal"}});
}

TEST(ItemLines, OneMessageMayDepartFromTheOthersOfItsLine) {
    const Values values{{E6000402, "Honorar"}, {E6004407, "1,00"}, {E6004405, "2,00"}};
    // The 1,00 has no designation and also differs from the 2,00, which gives two findings beside
    // the one for E6000402.
    const auto findings = validate(minimalReturn() + values,
                                   {.within = {"/EUER/BEin/USt_StPflicht", "/EUER/BAus/Sonst_unbeschraenkt/EDV"}});

    // An assertion that ends the test is needed, since the lines below index into the vector.
    ASSERT_EQ(findings.size(), 3U);
    EXPECT_NE(findings[0].text.find("Betriebseinnahmen müssen (ohne solche"), std::string::npos);
    EXPECT_NE(findings[1].text.find("Einzelwerten zu laufenden EDV-Kosten stimmt"), std::string::npos);
    EXPECT_NE(findings[2].text.find("Betrag für laufende EDV-Kosten müssen"), std::string::npos);
}

}  // namespace
}  // namespace tesk_e77_2025::test
