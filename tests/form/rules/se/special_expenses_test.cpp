/*
 * Checks that the expenses of one partner are added up and compared without regard to those of
 * another, by giving the second partner a balanced set of lines and changing either partner in
 * turn.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(SpecialExpenses, AreWeighedForEachPartner) {
    // The total is 60 + 50 - 10 = 100. The flat rate of 1 raises it to 101, so that case leaves
    // only the hint.
    const Values lines{{E6301501, "60,00"}, {E6305801, "50,00"}, {E6302701, "10,00"}, {E6305301, "100,00"}};
    const Values flatRate{{E6302304, "1,00"}, {E6305301, "101,00"}};
    // The third member of a value is its row and the fourth its instance. An entered 0,00 still
    // counts as an entry: it is enough for 630563 and 634019.
    expectFindings(minimalPartnership() + minimalPartner(1) + minimalPartner(2) + inInstance(2, lines), {
        {"no total", {{E6305301, "", 1, 2}}, {"630597 E6305301 instance 2"}},
        {"line 36 is no line of the total", {{E6304015, "1,00"}, {E6305301, "1,00"}},
         {"630522 E6303301", "630604 E6305301"}},
        {"no vehicle costs", {{E6305801, "0,00", 1, 2}}, {"630564 E6302701 instance 2", "630614 E6305301 instance 2"}},
        {"a flat rate beside other expenses", inInstance(2, flatRate), {"630729 E6302304 instance 2 hint"}},
        {"another partner's expenses do not count", {{E6302304, "1,00"}, {E6305301, "1,00"}}, {}},
        {"reductions without add-backs", {{E6303102, "0,00"}}, {"630563 E6303102"}},
        {"reductions above them", {{E6303102, "1,00"}, {E6307402, "0,99"}, {E6305301, "1,00"}}, {"630573 E6303102"}},
        {"reserves not carried", {{E6306301, "0,00"}}, {"634019 E6305201"}},
    }, {.within = {"/SE/Sonder_BAus"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
