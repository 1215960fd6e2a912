/*
 * Checks that date and time builders answer impossible input with not-a-date-time instead of
 * throwing, and that two-digit years expand to the current year or earlier.
 */
#include "rulesruntime/formal/date_time.h"

#include <gtest/gtest.h>

namespace vestrarules_54_0 {
namespace {

TEST(DateTime, AnswersNotADateTimeOutsideCalendarAndClock) {
    for (const auto& dateTime :
         {makeDate(31, 4, 2025), makeDate(1, 1, 1399), makeDate(29, 2, 1900), makeDate(1, 13, 2025),
          makeDate(65537, 1, 2025), makeTime(24, 0, 0), makeTime(-1, 0, 0), makeTime(0, 0, 60),
          combineDateTime(makeDate(1, 1, 2025), makeNotADateTime())}) {
        EXPECT_TRUE(dateTime.is_not_a_date_time());
    }
    const auto combined = combineDateTime(makeDate(29, 2, 2000), makeTime(23, 59, 59));
    EXPECT_TRUE(combined.date() == boost::gregorian::date(2000, 2, 29));
    EXPECT_EQ(combined.time_of_day().total_seconds(), 86'399);
}

TEST(DateTime, ExpandsTwoDigitsToAYearThatIsNotInTheFuture) {
    const int now = getCurrentYear();
    EXPECT_EQ(expandTwoDigitYear(now % 100), now);
    // If the current year were 2025, 26 would become 1926, which is 2025 - 99.
    EXPECT_EQ(expandTwoDigitYear((now + 1) % 100), now - 99);
}

}  // namespace
}  // namespace vestrarules_54_0
