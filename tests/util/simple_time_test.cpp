#include "util/simple_time.h"

#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(SimpleTime, ReplacesItsTokens) {
    EXPECT_EQ(SimpleTime(7, 5, 9, 4).format("%H|%M|%S|%X|%R|%T|%r|%d"), "07|05|09|004|07:05|07:05:09|07:05:09 am|%d");
    EXPECT_EQ(SimpleTime(-3, 75, 0, 0).toString(), "-03:75:00");
}

TEST(SimpleTime, TheMorningRunsFromMidnightToNoon) {
    const std::pair<int, const char*> cases[] = {
        {0, "12 am"}, {11, "11 am"}, {12, "12 pm"}, {13, "01 pm"}, {24, "24 pm"}};
    for (const auto& [hour, text] : cases) {
        EXPECT_EQ(SimpleTime(hour, 0, 0, 0).format("%I %p"), text);
    }
}

TEST(SimpleTime, CountsComponentsOutsideTheirRangeAsZero) {
    EXPECT_EQ(SimpleTime(1, 75, 2, 3).millisOfDay(), 3'602'003);
    EXPECT_LT(SimpleTime(24, 0, 0, 0), SimpleTime(0, 0, 0, 1));

    SimpleTime time(23, 30, 0, 999);
    EXPECT_EQ(time.addTime(2, 60, 0, 2), 1);
    EXPECT_EQ(time.format("%T.%X"), "01:30:01.001");
    time.setFromSeconds(86'399);
    EXPECT_EQ(time.format("%T.%X"), "23:59:59.000");
    time.setFromMillis(kMillisPerDay);
    EXPECT_EQ(time.format("%T.%X"), "00:00:00.000");
}

TEST(SimpleTime, ParsesFromTheEnd) {
    SimpleTime time(0, 0, 0, 7);
    time.parse("um 12:3:45");
    EXPECT_THROW(time.parse("10:20"), boost::bad_lexical_cast);
    EXPECT_EQ(time.format("%T.%X"), "12:03:45.000");
}

}  // namespace
}  // namespace tesk::util
