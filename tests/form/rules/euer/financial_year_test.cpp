/*
 * Tests the dates of a financial year that differs from the calendar year: first the end against
 * the start and the tax year, then the end against the current day.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

Values farm() {
    // The start has no year of its own. The cases below read it as 2025: an end on 30.06.2025
    // comes too early, one on 01.07.2025 passes.
    return minimalReturn() + Values{{E6000602, "130"}, {E6000603, "1"}, {E6000302, "01.07."}, {E6000303, "31.05.2026"}};
}

TEST(FinancialYear, BeginsAndEndsPlausibly) {
    expectFindings(farm(), {
        {"no end", {{E6000303, ""}}, {"600022 E6000302"}},
        {"a faulty end is not a missing one", {{E6000303, "31.02.2026"}}, {"datumFormatFalsch E6000303"}},
        {"ends before the tax year", {{E6000303, "31.12.2024"}}, {"600023 E6000303", "600025 E6000303"}},
        {"ends two years on", {{E6000303, "01.01.2027"}}, {"600028 E6000303", "600023 E6000303"}},
        {"ends in an earlier month", {{E6000303, "30.06.2025"}}, {"600025 E6000303"}},
        {"ends on an earlier day", {{E6000302, "15.07."}, {E6000303, "14.07.2025"}}, {"600025 E6000303"}},
        {"ends on its first day", {{E6000303, "01.07.2025"}}, {}},
    });
}

// The end day itself already counts as ended, the day before does not. The host can switch this
// check off through checksReleaseDate.
TEST(FinancialYear, MustHaveEndedUnlessTheHostWaivesThat) {
    EXPECT_EQ(findingsOf(farm(), {.today = "2026-05-31"}), Findings());
    EXPECT_EQ(findingsOf(farm(), {.today = "2026-05-30"}), Findings{"600028 E6000303"});
    EXPECT_EQ(findingsOf(farm(), {.today = "2026-05-30", .checksReleaseDate = false}), Findings());
}

}  // namespace
}  // namespace tesk_e77_2025::test
