/*
 * Blanks fields of a complete adviser block one case at a time and expects exactly the findings
 * that follow.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(TaxAdviser, IsNamedAndAloneHasAClientNumber) {
    const Values adviser{{E6000035, "1"}, {E6000028, "Rath"}, {E6000030, "Am Markt 1"}, {E6000031, "Musterstadt"},
                         {E6000022, "4711"}};
    // E6000022 is rejected once name or town is gone, although the street still stands.
    expectFindings(minimalReturn() + adviser, {
        {"no name", {{E6000028, ""}}, {"600015 E6000035", "600017 E6000022"}},
        {"no town", {{E6000031, ""}}, {"600017 E6000022"}},
        {"no address and no client number", {{E6000030, ""}, {E6000022, ""}}, {}},
        {"no help declared", {{E6000035, ""}}, {"600016 E6000022 hint"}},
    });
}

}  // namespace
}  // namespace tesk_e77_2025::test
