/*
 * Exercises the limit of half the costs, the cap on reductions and the totals, first for assets in
 * rows of one return and then for two partners. Each starting return sits exactly on the limits,
 * so a change of one cent decides the outcome.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(InvestmentDeductions, AreAddedBackAssetByAsset) {
    // Half of 1000,01 is rounded up to 500,01.
    const Values assets{
        {E6007305, "Bagger"}, {E6007306, "800,00"}, {E6007307, "100,00"},
        {E6007305, "Kran", 2}, {E6007306, "1000,01", 2}, {E6007307, "500,01", 2}, {E6007308, "500,01", 2},
        {E6007302, "600,01"},
    };
    // The total 600,01 is 100,00 + 500,01. With costs of 1000,00 half is 500,00, so the 500,01 of
    // row 2 is a cent too much. E6000603 then decides between an error, a hint and no finding at
    // all.
    expectFindings(minimalReturn() + assets, {
        {"no costs", {{E6007306, "", 2}}, {"600663 E6007305 row 2"}},
        {"above half the costs", {{E6007306, "1000,00", 2}}, {"600664 E6007306 row 2"}},
        {"the same on a farm", {{E6007306, "1000,00", 2}, {E6000603, "1"}}, {"600712 E6007306 row 2 hint"}},
        {"the same without a kind of income", {{E6007306, "1000,00", 2}, {E6000603, ""}}, {}},
        {"reduction above the addition", {{E6007308, "500,02", 2}}, {"600666 E6007308 row 2"}},
        {"wrong total", {{E6007302, "600,00"}}, {"600665 E6007302"}},
        {"a reduction alone calls for the total", {{E6007408, "1,00"}}, {"600677 E6007402"}},
    }, {.within = {"/EUER/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm3",
                   "/EUER/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm2"}});
}

TEST(InvestmentDeductions, TheLimitIsCheckedForAllPartnersFirst) {
    const Values asset{{E6307505, "Kran"}, {E6307506, "100,00"}, {E6307507, "50,00"}, {E6307502, "50,00"}};
    const Values cheaper{{E6307506, "99,98"}};
    const Values partners = minimalPartnership() + minimalPartner(1) + asset + minimalPartner(2) + inInstance(2, asset);
    // Half of 99,98 is 49,99, below the 50,00 claimed. Both partners' 630684 precede the 630686 of
    // the first, so one rule passes over all instances before the next begins.
    expectFindings(partners, {
        {"both above it", cheaper + inInstance(2, cheaper) + Values{{E6307508, "50,01"}},
         {"630684 E6307506", "630684 E6307506 instance 2", "630686 E6307508"}},
        {"a farm", inInstance(2, cheaper) + Values{{E6000603, "1"}}, {"630714 E6307506 instance 2 hint"}},
    }, {.within = {"/SE/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm1"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
