/*
 * Tests the income section of the return: the total with the reserves that flow into it, the
 * plausible range of VAT, and private car use measured against the car costs. The bounds are
 * tested from both sides, with one case on the limit and one a cent beyond it.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(BusinessIncome, TheTotalIsTheSumOfItsLines) {
    // 300.00 + 200.00 = 500.00. E6006302 is no further line of the total; it is the amount that
    // E6001101 has to repeat.
    const Values lines{{E6000101, "300,00"}, {E6001101, "200,00"}, {E6006302, "200,00"}, {E6001201, "500,00"}};
    // E6006302 is cleared along with the lines, since on its own it would bring 604009 for the
    // missing E6001101.
    const Values noLines{{E6000101, ""}, {E6001101, ""}, {E6006302, ""}};
    expectFindings(minimalReturn() + lines, {
        {"no total", {{E6001201, ""}}, {"600253 E6001201 hint"}},
        {"a cent too much", {{E6001201, "500,01"}}, {"600271 E6001201"}},
        {"line 13 is not added", {{E6000201, "100,00"}}, {}},
        {"line 13 is no line of the total", noLines + Values{{E6000201, "500,00"}},
         {"600210 E6000101", "600260 E6001201"}},
        {"0 needs no lines", noLines + Values{{E6001201, "0,00"}}, {}},
        {"other reserves dissolved", {{E6006302, "200,50"}}, {"604010 E6001101"}},
        {"no reserves dissolved", {{E6006302, ""}}, {"604008 E6001101"}},
        {"reserves not carried", {{E6001101, ""}}, {"600271 E6001201", "604009 E6001101"}},
    }, {.within = {"/EUER/BEin"}});
}

TEST(BusinessIncome, VatLiesBetweenTheTwoRates) {
    expectFindings(minimalReturn() + Values{{E6000401, "1000,00"}, {E6000601, "190,00"}}, {
        {"no VAT", {{E6000601, ""}}, {"600240 E6000601"}},
        {"no VAT on nothing", {{E6000401, "0,00"}, {E6000601, ""}}, {}},
        {"at the lower bound", {{E6000601, "69,00"}}, {}},
        {"below it", {{E6000601, "68,99"}}, {"600250 E6000601 hint"}},
        {"at the upper bound", {{E6000601, "191,00"}}, {}},
        {"above it", {{E6000601, "191,01"}}, {"600272 E6000601 hint"}},
        {"withdrawals raise the upper bound", {{E6001001, "100,00"}, {E6000601, "210,00"}}, {}},
        {"negative income has no bounds", {{E6000401, "-1000,00"}, {E6000601, "-100,00"}}, {}},
    }, {.within = {"/EUER/BEin/USt_Vereinnahmt_Unentgeltl"}});
}

// The base sits on the limit, 400.00 + 100.00 = 500.00, so 0.01 for the way to work tips it. Once
// E6007321 is given, it takes the place of E6002101: 399.99 + 100.00 falls a cent short.
TEST(BusinessIncome, PrivateCarUseStaysWithinTheCosts) {
    expectFindings(minimalReturn() + Values{{E6000901, "500,00"}, {E6002101, "400,00"}, {E6005801, "100,00"}}, {
        {"the way to work counts too", {{E6002701, "0,01"}}, {"600577 E6000901 hint"}},
        {"the register knows the cars' share", {{E6007321, "399,99"}}, {"600576 E6000901 hint"}},
        {"and that suffices", {{E6007321, "400,00"}, {E6002101, ""}}, {}},
    }, {.within = {"/EUER/BEin/Nutzung_Priv_Kfz"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
