/*
 * Tests the asset class tables of a partner's annex: column totals, designations paired with
 * amounts, and the full write-off of low value assets. The cases start from one partnership whose
 * second partner, annex instance 2, has consistent rows and totals. Changes wrapped in
 * inInstance(2, ...) reach those rows, while unwrapped ones go to the first partner, who has no
 * rows yet.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

/// The second partner paid more than the book value for land and small tools, and less for pooled assets.
Values partnership() {
    // The land columns add up over rows 1 and 5, 60.00 + 40.00 = 100.00 and -50.00 + 20.00 =
    // -30.00, so rows may leave gaps. The three profit lines at the end are -80.00 because of the
    // total E6607637 alone; the -30.00 in E6607015 does not enter them. Keep them in step with
    // that total, or cases without a path filter gain findings about the profit.
    return minimalPartnership() + Values{{Beteiligter_1, "1"}, {E6600001, "Muster"}, {E6600003, "9181"}}
           + inInstance(2, {
               {Beteiligter_1, "2"}, {E6600001, "Meier"}, {E6600003, "9181"},
               {E6607011, "Hof"}, {E6607012, "60,00"}, {E6607014, "-50,00"},
               {E6607011, "Wiese", 5}, {E6607012, "40,00", 5}, {E6607014, "20,00", 5},
               {E6607013, "100,00"}, {E6607015, "-30,00"},
               {E6607631, "Zange"}, {E6607634, "50,00"}, {E6607636, "-50,00"},
               {E6607631, "Säge", 2}, {E6607634, "30,00", 2}, {E6607636, "-30,00", 2},
               {E6607635, "80,00"}, {E6607637, "-80,00"},
               {E6607380, "Posten 2024"}, {E6607386, "0,00"}, {E6607395, "0,00"},
               {E6600810, "-80,00"}, {E6600830, "-80,00"}, {E6600889, "-80,00"},
           });
}

// An item asks for its total even when it is 0.00, while a total without items passes. An
// unreadable item yields its format finding alone, with no sum mismatch on top.
TEST(ErAssetClasses, TotalEachColumn) {
    expectFindings(partnership(), {
        {"no total", inInstance(2, {{E6607013, ""}}), {"669001 E6607013 instance 2"}},
        {"off by a cent", inInstance(2, {{E6607013, "100,01"}}), {"669002 E6607013 instance 2"}},
        {"wrong sign", inInstance(2, {{E6607015, "30,00"}}), {"669004 E6607015 instance 2"}},
        {"third column", inInstance(2, {{E6607016, "1,00", 5}}), {"669005 E6607017 instance 2"}},
        {"an amount of 0 needs its total", inInstance(2, {{E6607395, ""}}), {"669273 E6607395 instance 2"}},
        {"a total needs no items", {{E6607021, "5,00"}}, {}},
        {"a faulty item spoils the sum", inInstance(2, {{E6607012, "x"}}),
         {"zahlHatUngueltigeZeichen E6607012 instance 2"}},
    });
}

TEST(ErAssetClasses, PairDesignationAndAmounts) {
    expectFindings(partnership(), {
        {"no designations", inInstance(2, {{E6607011, ""}, {E6607011, "", 5}}),
         {"666500 E6607011 instance 2", "666500 E6607011 row 5 instance 2"}},
        {"an amount of 0 needs one too", inInstance(2, {{E6607380, ""}}), {"666564 E6607380 instance 2"}},
        {"no amount", {{E6607631, "Hammer", 99}}, {"666520 E6607631 row 99"}},
    });
}

// Additions and reductions must cancel out here, 80.00 against -80.00. The first case keeps the
// sum at -105.00 + 25.00 = -80.00, so the sign of row 2 is its sole fault. Raising the additions
// to 60.00 + 30.00 = 90.00 upsets nothing but the balance.
TEST(ErAssetClasses, WriteOffLowValueAssetsInFull) {
    expectFindings(partnership(), {
        {"a row that adds value", inInstance(2, {{E6607636, "-105,00"}, {E6607636, "25,00", 2}}),
         {"669090 E6607636 row 2 instance 2"}},
        {"a total that adds value", inInstance(2, {{E6607637, "80,00"}}),
         {"669086 E6607637 instance 2", "669091 E6607637 instance 2", "669093 E6607635 instance 2"}},
        {"not all written off", inInstance(2, {{E6607634, "60,00"}, {E6607635, "90,00"}}),
         {"669093 E6607635 instance 2"}},
        {"no total of the additions", inInstance(2, {{E6607635, ""}}),
         {"669083 E6607635 instance 2", "669092 E6607635 instance 2", "669093 E6607635 instance 2"}},
    }, {.within = {"/ER/Mehrbetrag/Geringwertiges_WG"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
