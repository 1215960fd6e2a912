#include "util/german_time.h"

#include <gtest/gtest.h>

namespace tesk::util {
namespace {

using boost::posix_time::ptime;

TEST(GermanTime, ChangesTheClocksOnTheLastSundaysOfMarchAndOctober) {
    const struct {
        ptime utc;
        int hoursAhead;
    } cases[] = {
        {{{2025, 3, 30}, {0, 59, 59}}, 1}, {{{2025, 3, 30}, {1, 0, 0}}, 2},  {{{2025, 10, 26}, {0, 59, 59}}, 2},
        {{{2025, 10, 26}, {1, 0, 0}}, 1},  {{{2024, 3, 30}, {12, 0, 0}}, 1}, {{{2024, 3, 31}, {12, 0, 0}}, 2},
    };
    for (const auto& row : cases) {
        EXPECT_EQ((toGermanTime(row.utc) - row.utc).total_seconds(), row.hoursAhead * 3600) << "row " << &row - cases;
    }
}

TEST(GermanTime, FollowsTheSystemClock) {
    const ptime before = toGermanTime(boost::posix_time::second_clock::universal_time());
    const auto elapsed = (nowLocal() - before).total_seconds();
    EXPECT_GE(elapsed, 0);
    EXPECT_LT(elapsed, 60);
}

}  // namespace
}  // namespace tesk::util
