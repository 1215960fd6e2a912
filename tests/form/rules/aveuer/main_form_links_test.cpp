/*
 * Checks how entries in the asset register bear on the rest of the return: which type of business
 * may show negative depreciation, and when a disposal of shares calls for a profit correction.
 * Each case lays its changes over a consistent base return and lists the findings expected within
 * the named path.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(MainFormLinks, OnlyAFarmHasNegativeDepreciation) {
    // 100.00 less -10.00 gives 110.00, so the case without depreciation also has to lower E6007364
    // to 100.00.
    const Values farm{{E6000603, "1"}, {E6007351, "Rebanlage"}, {E6007354, "100,00"}, {E6007360, "-10,00"},
                      {E6007364, "110,00"}, {E6007366, "01.03.2025"}};
    expectFindings(minimalReturn() + farm, {
        {"a trade", {{E6000603, "2"}}, {"600083 E6007360"}},
        {"before the date rule", {{E6000603, "2"}, {E6007366, "01.03.2026"}}, {"600083 E6007360", "608202 E6007366"}},
        {"no depreciation", {{E6000603, "2"}, {E6007360, "0,00"}, {E6007364, "100,00"}}, {}},
        {"no income type", {{E6000603, ""}}, {}},
    }, {.within = {"/AVEUER/Bewegliche_WG/Andere/Einz"}});
}

TEST(MainFormLinks, DisposalOfSharesCorrectsTheProfit) {
    // 100.00 less 40.00 leaves 60.00. A correction of 0.00 counts as given, in E6006902 as well as
    // in E6006903.
    const Values disposal{{E6007415, "100,00"}, {E6007421, "40,00"}, {E6007423, "60,00"}, {E6006902, "0,00"}};
    expectFindings(minimalReturn() + disposal, {
        {"no correction", {{E6006902, ""}}, {"600649 E6007421"}},
        {"the other correction", {{E6006902, ""}, {E6006903, "0,00"}}, {}},
        {"a partnership", {{E6006902, ""}, {E6000602, "920"}}, {"600649 E6007421"}},
        {"a corporation", {{E6006902, ""}, {E6000602, "350"}}, {}},
        {"no legal form", {{E6006902, ""}, {E6000602, ""}}, {}},
        {"nothing disposed of", {{E6006902, ""}, {E6007421, "0,00"}, {E6007423, "100,00"}}, {}},
    }, {.within = {"/AVEUER"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
