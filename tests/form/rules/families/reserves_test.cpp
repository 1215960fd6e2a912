/*
 * Covers the supplementary totals, which must follow from their lines, and the compensating item,
 * which is limited by the proceeds and dissolved by a fifth. The sole trader's return from
 * soleTrader() serves two tests, and the last repeats the rules per partner.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

Values soleTrader() {
    // The totals are 10,00 + 20,00 + 1000,00 = 1030,00 and 0,01 + 199,99 = 200,00. The item equals
    // the proceeds, and its dissolution is one cent below a fifth, which still passes.
    return minimalReturn() + Values{
        {E6000801, "1000,00"},
        {E6005901, "10,00"}, {E6006901, "20,00"}, {E6005401, "1000,00"}, {E6006301, "1030,00"},
        {E6005902, "0,01"}, {E6005402, "199,99"}, {E6006302, "200,00"}, {E6006320, "Verkauf der Halle"},
    };
}

TEST(Reserves, GrandTotalsFollowFromTheirLines) {
    const Values noLines{{E6005901, ""}, {E6006901, ""}, {E6005401, ""}, {E6005902, ""}, {E6005402, ""}};
    // The 5,00 in row 2 disturbs E6005902 but not the grand total, which is built from the lines
    // and not from their rows.
    expectFindings(soleTrader(), {
        {"other lines", {{E6006901, ""}, {E6005902, "0,00"}}, {"600875 E6006301", "600990 E6006302"}},
        {"no lines", noLines, {"600862 E6006301", "600884 E6006302"}},
        {"one total suffices to explain", {{E6006301, ""}}, {"600859 E6006301"}},
        {"no totals", {{E6006301, ""}, {E6006302, ""}}, {"600859 E6006301", "600889 E6006302", "600891 E6006320"}},
        {"rows count for their line only", {{E6005907, "5,00", 2}}, {"600469 E6005902", "600467 E6005906 row 2"}},
    }, {.within = {"/EUER/Erg_Angabe"}});
}

TEST(Reserves, ACompensatingItemStaysWithinTheProceedsAndIsDissolvedByAFifth) {
    // A fifth of 1000,01 is 200,002, so 199,99 is short by more than a cent; rounded down to
    // 200,00 it would pass. The other changes in these cases keep the grand totals right and the
    // proceeds rule quiet.
    expectFindings(soleTrader(), {
        {"above the proceeds", {{E6000801, "999,99"}}, {"600874 E6005401"}},
        {"no proceeds", {{E6000801, ""}}, {}},
        {"two cents short", {{E6005402, "199,98"}, {E6005902, "0,02"}}, {"600873 E6005402"}},
        {"the fifth is not rounded down", {{E6005401, "1000,01"}, {E6005901, "9,99"}, {E6000801, ""}},
         {"600873 E6005402"}},
        {"nothing dissolved", {{E6005402, ""}, {E6006302, "0,01"}}, {"600872 E6005402"}},
        {"nothing formed", {{E6005401, "0,00"}, {E6006301, "30,00"}, {E6005402, ""}, {E6006302, "0,01"}}, {}},
    }, {.within = {"/EUER/Erg_Angabe"}});
}

TEST(Reserves, EachPartnerHasItsOwn) {
    // A line in one SE does not support a total in another, so each of the two partners draws a
    // finding.
    expectFindings(minimalPartnership() + minimalPartner(1) + minimalPartner(2), {
        {"an item alone", inInstance(2, {{E6305401, "5,00"}, {E6300801, "4,99"}}),
         {"630874 E6305401 instance 2", "630859 E6306301 instance 2", "630872 E6305402 instance 2"}},
        {"line and total with different partners", {{E6306302, "5,00"}, {E6305902, "5,00", 1, 2}},
         {"630884 E6306302", "630889 E6306302 instance 2"}},
        {"an explanation needs no total here", {{E6306320, "Verkauf der Halle"}}, {}},
    }, {.within = {"/SE/Erg_Angabe"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
