/*
 * Recomputes each wine-growing line as quantity times rate and the total as the sum of the lines.
 * Both tests pass their lines to expectWineFindings, which supplies the rest of the return.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

// The confirmation E6700401 comes before the lines and the changes, so a case can still clear it.
// Findings outside /LuF are dropped, except formal errors.
void expectWineFindings(const Values& lines, std::initializer_list<RuleCase> cases) {
    expectFindings(minimalReturn() + Values{{E6700401, "1"}} + lines, cases, {.within = {"/LuF"}});
}

TEST(WineGrowing, CultivationCostsARatePerHectare) {
    // 1500 times 2,35 is 3525,00. In the last case the expenses stand alone, and neither the
    // missing confirmation nor E6700501 is then objected to.
    expectWineFindings({{E6700601, "1500"}, {E6700602, "2,35"}, {E6700603, "3525,00"}, {E6701101, "3525,00"}}, {
        {"a cent more", {{E6700603, "3525,01"}}, {"670003 E6700603", "670013 E6701101"}},
        {"no rate", {{E6700601, ""}}, {"670001 E6700603", "670003 E6700603"}},
        {"no expenses", {{E6700603, ""}}, {"670002 E6700603", "670014 E6701101"}},
        {"no total", {{E6701101, ""}}, {"670012 E6701101"}},
        {"not confirmed", {{E6700401, ""}}, {"670050 E6700401"}},
        {"actual expenses claimed", {{E6700501, "1"}}, {"670000 E6700501"}},
        {"a line's expenses alone are no claim",
         {{E6700401, ""}, {E6700501, "1"}, {E6700601, ""}, {E6700602, ""}, {E6701101, ""}}, {"670012 E6701101"}},
    });
}

TEST(WineGrowing, CellarWorkCostsARatePerLitre) {
    // 1001 times 0,25 is 250,25, and the other products are 20,00, 30,00, 40,00 and 50,00,
    // together 390,25.
    const Values cellar{{E6700703, "0,25"}, {E6700701, "1001"}, {E6700702, "250,25"},
                        {E6700803, "0,10"}, {E6700801, "200"}, {E6700802, "20,00"},
                        {E6700903, "0,30"}, {E6700901, "100"}, {E6700902, "30,00"},
                        {E6701003, "0,80"}, {E6701001, "50"}, {E6701002, "40,00"},
                        {E6701004, "1,25"}, {E6701005, "40"}, {E6701006, "50,00"}, {E6701101, "390,25"}};
    // Changing quantities or rates leaves the stated expenses alone, so the total stays right and
    // each line draws one finding.
    expectWineFindings(cellar, {
        {"other quantities", {{E6700701, "1"}, {E6700801, "1"}, {E6700901, "1"}, {E6701001, "1"}, {E6701005, "1"}},
         {"670005 E6700702", "670007 E6700802", "670009 E6700902", "670011 E6701002", "670016 E6701006"}},
        {"no rates", {{E6700703, ""}, {E6700803, ""}, {E6700903, ""}, {E6701003, ""}, {E6701004, ""}},
         {"670004 E6700701", "670006 E6700801", "670008 E6700901", "670010 E6701001", "670015 E6701005"}},
    });
}

}  // namespace
}  // namespace tesk_e77_2025::test
