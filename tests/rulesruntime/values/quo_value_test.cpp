/*
 * Checks text, date and date range values together with their undetermined and not-existent flags.
 * It covers what combining two values does to the flags, and the equality and ordering that let
 * dates serve as keys of a std::set.
 */
#include <set>

#include <gtest/gtest.h>

#include "rulesruntime/values/quo_date.h"
#include "rulesruntime/values/quo_date_range.h"
#include "rulesruntime/values/quo_string.h"

namespace vestrarules_54_0 {
namespace {

const boost::posix_time::ptime kMarch({2025, 3, 1});
const boost::posix_time::ptime kMay({2025, 5, 1});

TEST(QUOString, ConcatenationIsUndeterminedOnlyIfNothingIsKnown) {
    const QUOString& open = QUOString::undeterminedString;
    EXPECT_TRUE((open + open).isUndetermined());
    EXPECT_TRUE((open + "").isUndetermined());
    // One known part is enough to make the whole text count as present.
    EXPECT_FALSE((open + "x").isMissing());
    EXPECT_EQ((QUOString("a") + QUOString("b")).getText(), "ab");
    EXPECT_TRUE((QUOString("a") + QUOString::notExistentString).isNotExistent());
}

TEST(QUODate, LaterAndEarlierPassOverAMissingDateButKeepItsFlags) {
    EXPECT_TRUE(QUODate(kMarch).laterOf(QUODate(kMay)) == QUODate(kMay));
    EXPECT_TRUE(QUODate(kMarch).earlierOf(QUODate(kMay)) == QUODate(kMarch));
    // The present date wins, yet the result becomes undetermined because the other date might have
    // been later.
    EXPECT_TRUE(QUODate(kMay).laterOf(QUODate::undeterminedDate) == QUODate(kMay, true));
    EXPECT_TRUE(QUODate::noDate.earlierOf(QUODate(kMay)) == QUODate(kMay));
    EXPECT_TRUE(QUODate(kMay).laterOf(QUODate::notExistentDate) == QUODate::notExistentDate);
}

TEST(QUODate, DatesAndFlagsBothTellKeysApart) {
    // Six entries leave five keys: the plain kMay occurs twice, while its undetermined twin is a
    // key of its own.
    const std::set<QUODate> dates{QUODate(kMay),   QUODate::noDate, QUODate(kMay, true), QUODate::undeterminedDate,
                                  QUODate(kMarch), QUODate(kMay)};
    EXPECT_EQ(dates.size(), 5U);
    EXPECT_TRUE(QUODate::noDate < QUODate::undeterminedDate);

    const QUODateRange spring(kMarch, kMay);
    EXPECT_TRUE(spring < spring.asUndetermined());
    // Start and end are compared before the flags, so the undetermined range from March still
    // sorts before the one from May.
    EXPECT_TRUE(spring.asUndetermined() < QUODateRange(kMay, kMarch));
    // A start without an end is distinct from no range, although it does not count as a value
    // either.
    EXPECT_TRUE(QUODateRange(kMarch, {}) != QUODateRange::noRange);
    EXPECT_FALSE(QUODateRange(kMarch, {}).hasValue());
}

}  // namespace
}  // namespace vestrarules_54_0
