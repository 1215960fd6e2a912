#include "util/simple_date.h"

#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(SimpleDate, ReplacesItsTokens) {
    EXPECT_EQ(SimpleDate(2025, 3, 4).format("%C|%d|%D|%e|%F|%m|%y|%Y|%H"), "20|04|04.03.25|3|04.03.2025|03|25|2025|%H");
    EXPECT_EQ(SimpleDate(0, 13, 0).toString(), "00.13.0000");
}

TEST(SimpleDate, NumbersTheDaysOfTheGregorianCalendar) {
    EXPECT_EQ(SimpleDate(1, 1, 1).dayNumber(), 1);
    EXPECT_EQ(SimpleDate(2025, 12, 31).dayNumber(), 739'616);
    EXPECT_EQ(SimpleDate(2024, 2, 29).dayOfYear(), 60);
    EXPECT_EQ(SimpleDate(2000, 3, 1).dayOfYear(), 61);
    EXPECT_EQ(SimpleDate(1900, 3, 1).dayOfYear(), 60);
    EXPECT_EQ(SimpleDate(2025, 1, 32), SimpleDate(2025, 2, 1));
    EXPECT_LT(SimpleDate(2024, 12, 31), SimpleDate(2025, 1, 1));
}

}  // namespace
}  // namespace tesk::util
