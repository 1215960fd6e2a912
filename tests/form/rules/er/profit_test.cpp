/*
 * Tests the profit lines of a partner's annex, which build on each other: class totals add up to
 * E6600810 and E6600820, their difference is E6600830, and corrections lead from there to
 * E6600889. One test falsifies amounts in a filled annex, the other starts from an annex without
 * amounts and checks which lines call for which.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

Values withoutAmounts() {
    return minimalPartnership() + Values{{Beteiligter_1, "1"}, {E6600001, "Muster"}, {E6600003, "9181"}};
}

/// Every class has a total of its own, so none can be left out or stand in for another.
Values withAllClasses() {
    Values values = withoutAmounts();
    int amount = 0;
    // The order of the list sets the amounts. The first 13 totals get 1.00 to 13.00, together
    // 91.00, and the other 13 get 14.00 to 26.00, together 260.00, so a field added or moved
    // shifts the grand totals below.
    for (const FieldKey classTotal : {E6607017, E6607037, E6607057, E6607226, E6607317, E6607337, E6607357, E6607393,
                                      E6607417, E6607437, E6607515, E6607717, E6607737,
                                      E6607025, E6607045, E6607065, E6607255, E6607327, E6607347, E6607367, E6607627,
                                      E6607425, E6607445, E6607521, E6607725, E6607745}) {
        values.push_back({classTotal, std::to_string(++amount) + ",00"});
    }
    // E6607637 takes 1.00 off the 91.00, and 90.00 - 260.00 = -170.00. Of the last four inputs,
    // E6600864 and E6600862 count: -170.00 - 50.00 + 20.00 = -200.00. E6600863 and E6600861 are
    // the amounts these corrections belong to and are not added.
    return values + Values{{E6607635, "1,00"}, {E6607637, "-1,00"},
                           {E6600810, "90,00"}, {E6600820, "260,00"}, {E6600830, "-170,00"},
                           {E6600863, "100,00"}, {E6600864, "-50,00"}, {E6600861, "-50,00"}, {E6600862, "20,00"},
                           {E6600889, "-200,00"}};
}

// A line is compared with the entries it rests on as they stand. The profit effect case therefore
// sets E6600889 to 170.00 - 50.00 + 20.00 = 140.00, which leaves the wrong E6600830 as its single
// finding.
TEST(ErProfit, FollowsFromTheClassTotals) {
    expectFindings(withAllClasses(), {
        {"additional amounts", {{E6607017, "1,01"}}, {"669500 E6600810"}},
        {"reduced amounts", {{E6607745, ""}}, {"669550 E6600820"}},
        {"profit effect", {{E6600830, "170,00"}, {E6600889, "140,00"}}, {"669555 E6600830"}},
        {"taxable profit", {{E6600889, "-170,00"}}, {"669605 E6600889"}},
        {"corrections without their amounts", {{E6600861, ""}, {E6600863, ""}}, {"669600 E6600861", "669601 E6600863"}},
        {"an amount without its correction", {{E6600864, ""}}, {"669605 E6600889", "669601 E6600863"}},
    });
}

// Presence decides, not value: class totals of 0.00 still demand their grand totals. Gaps are
// reported one step at a time, so class totals alone bring no finding for E6600830.
TEST(ErProfit, HasEachLineExactlyWhenItHasInputs) {
    expectFindings(withoutAmounts(), {
        {"class totals alone", {{E6607017, "0,00"}, {E6607025, "0,00"}}, {"669603 E6600810", "669606 E6600820"}},
        {"grand totals alone", {{E6600810, "0,00"}, {E6600820, "0,00"}},
         {"669604 E6600810", "669607 E6600820", "669608 E6600830"}},
        {"profit effect alone", {{E6600830, "0,00"}}, {"669609 E6600830", "669610 E6600889"}},
        {"taxable profit alone", {{E6600889, "0,00"}}, {"669611 E6600889"}},
        {"a correction alone is an input", {{E6600861, "9,00"}, {E6600862, "4,00"}, {E6600889, "4,00"}}, {}},
    });
}

}  // namespace
}  // namespace tesk_e77_2025::test
