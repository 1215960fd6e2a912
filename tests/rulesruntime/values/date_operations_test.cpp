/*
 * Checks adding a count of units to a date, counting the units between two dates, and reading
 * single parts of a date. The first test plays addition and difference against each other on the
 * same rows, so the two must agree on month ends. The others cover results outside the calendar's
 * range and the way flags pass between dates and numbers.
 */
#include "rulesruntime/values/date_operations.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0 {
namespace {

using enum DatePartCode;

QUODate at(boost::gregorian::date day, int hour = 0, int minute = 0, int second = 0) {
    return QUODate({day, boost::posix_time::time_duration(hour, minute, second)});
}

TEST(DateOperations, AnAddedCountIsCompleteOnItsResultAndNotASecondEarlier) {
    struct Case {
        QUODate start;
        int count;
        DatePartCode unit;
        QUODate end;
    };
    // Years carry the last day of February to the last day of February, so 2023-02-28 plus one
    // year is 2024-02-29. Months keep the day number and cut it to the month's length: twelve
    // months from the same start end on 2024-02-28, and 2024-01-31 plus one month on 2024-02-29.
    const std::vector<Case> cases = {
        {at({2023, 2, 28}), 1, Years, at({2024, 2, 29})},      {at({2024, 2, 29}, 8), 1, Years, at({2025, 2, 28}, 8)},
        {at({2023, 2, 28}), 12, Months, at({2024, 2, 28})},    {at({2024, 1, 31}), 1, Months, at({2024, 2, 29})},
        {at({2024, 11, 30}), 2, Months, at({2025, 1, 30})},    {at({2024, 12, 31}), 60, Days, at({2025, 3, 1})},
        {at({2025, 1, 1}, 23), 2, Hours, at({2025, 1, 2}, 1)}, {at({2025, 1, 1}), 61, Minutes, at({2025, 1, 1}, 1, 1)}};
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases.data());
        const QUODate justBefore = addToDate(row.end, flagged("-1"), Seconds);
        EXPECT_TRUE(addToDate(row.start, QUORationalNumber(row.count), row.unit) == row.end);
        EXPECT_EQ(dateDifference(row.start, row.end, row.unit).getInt(), row.count);
        EXPECT_EQ(dateDifference(row.end, row.start, row.unit).getInt(), -row.count);
        // A unit counts once it is complete: 61 minutes less one second give 60.
        EXPECT_EQ(dateDifference(row.start, justBefore, row.unit).getInt(), row.count - 1);
    }
}

TEST(DateOperations, ADistantResultIsRefusedRatherThanWrapped) {
    // 65536 is 2^16, which a 16-bit year would wrap to zero.
    EXPECT_THROW(addToDate(at({2025, 1, 1}), flagged("65536"), Years), std::out_of_range);
    // Boost's Gregorian calendar begins on 1400-01-01, so one month earlier cannot be represented.
    EXPECT_THROW(addToDate(at({1400, 1, 1}), flagged("-1"), Months), std::out_of_range);
    EXPECT_THROW(addToDate(at({2025, 1, 1}), flagged("2000000000"), Days), std::out_of_range);
}

TEST(DateOperations, PartsAndFlags) {
    const QUODate time = at({2025, 8, 17}, 14, 35, 59);
    std::string parts;
    for (const DatePartCode unit : {Years, Months, Days, Hours, Minutes, Seconds}) {
        parts += describe(datePart(time, unit)) + ";";
    }
    EXPECT_EQ(parts, "2025;8;17;14;35;59;");
    EXPECT_EQ(describe(datePart(QUODate::undeterminedDate, Months)), "0 GS");
    EXPECT_EQ(describe(datePart(QUODate::notExistentDate, Months)), "0 N");
    EXPECT_EQ(describe(dateDifference(time, QUODate::undeterminedDate, Days)), "0 GS");
    // The fraction of the count is dropped, so 0,9 days leave the date in place, but the G flag
    // still makes the result undetermined.
    EXPECT_TRUE(addToDate(time, flagged("0,9 G"), Days) == time.asUndetermined());
    EXPECT_TRUE(addToDate(time, flagged("NaN"), Days) == QUODate::noDate);
    EXPECT_TRUE(addToDate(time, flagged("1 N"), Days) == QUODate::notExistentDate);
}

}  // namespace
}  // namespace vestrarules_54_0
