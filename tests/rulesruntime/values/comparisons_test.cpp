/*
 * Runs the comparison functions for numbers, dates, date ranges and texts through one shared
 * operator enumeration. Number cases are rows of text that `flagged` turns into values with flags,
 * and their result has three states; the other comparisons are checked as plain true or false. The
 * last test pins the complete wording of the errors for operators that a function refuses, so a
 * change of wording there breaks it.
 */
#include "rulesruntime/values/comparisons.h"

#include <vector>

#include <gmock/gmock.h>

#include "rulesruntime/values/quo_date_range.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0 {
namespace {

using enum Vergleichsoperator;
using enum RuleResult;

const boost::posix_time::ptime kMarch({2025, 3, 1});
const boost::posix_time::ptime kMay({2025, 5, 1});

// Matches a std::runtime_error by its whole message, prefix included. StrEq compares exactly, so a
// trailing line break counts.
auto failsWith(const std::string& complaint) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Fehlerhafte Codeerzeugung: " + complaint));
}

TEST(Comparisons, NumbersAreUndeterminedWhereADeviationCouldOverturnThem) {
    struct Case {
        const char* a;
        Vergleichsoperator op;
        const char* b;
        RuleResult expected;
    };
    // A comparison that holds on the bare values turns Undetermined when a flag lets a value move
    // far enough to undo it: 5 > 0 holds, but "0 GSE" may be greater. One that fails stays False,
    // even for "0 GSE" > 5, where the left side might grow. Direction matters: "1 G" may rise to
    // 2, so its inequality with 2 is open, while "3 G" can only move away. Tolerances are strict:
    // 100 and 90 do not differ by more than 10.
    const std::vector<Case> cases = {{"5", Greater, "0 GSE", Undetermined},
                                     {"0 GSE", Greater, "5", False},
                                     {"5 G", Greater, "0 S", True},
                                     {"5", Greater, "5,00", False},
                                     {"5 S", GreaterOrEqual, "5", Undetermined},
                                     {"5 G", GreaterOrEqual, "5", True},
                                     {"4,99", Less, "5 S", Undetermined},
                                     {"5 G", LessOrEqual, "5", Undetermined},
                                     {"5 S", LessOrEqual, "5", True},
                                     {"0", Equal, "0 G", Undetermined},
                                     {"0", Equal, "0 S", Undetermined},
                                     {"1,50", Equal, "1,5", True},
                                     {"1 G", NotEqual, "2", Undetermined},
                                     {"3 G", NotEqual, "2", True},
                                     {"0 N", NotEqual, "2", False},
                                     {"NaN", NotEqual, "2", False},
                                     {"100", DiffersByMoreThan10, "89,99", True},
                                     {"100", DiffersByMoreThan10, "90", False},
                                     {"0 G", DiffersByMoreThan5, "5,01", Undetermined},
                                     {"0", DiffersByMoreThan5, "5", False},
                                     {"0 S", DiffersByMoreThan2, "2,01", True},
                                     {"0", DiffersByMoreThan2, "2", False},
                                     {"0", DiffersByMoreThan1, "-1,01", True},
                                     {"0", DiffersByMoreThan1, "-1", False}};
    for (const Case& row : cases) {
        EXPECT_EQ(compareNumbers(row.op, flagged(row.a), flagged(row.b)), row.expected)
            << row.a << " <" << static_cast<int>(row.op) << "> " << row.b;
    }
}

// With a missing operand both == and != are false, so neither may be implemented as the negation
// of the other.
TEST(Comparisons, AMissingDateOrTextIsNeitherEqualNorUnequal) {
    EXPECT_TRUE(compareDates(Less, kMarch, kMay));
    EXPECT_FALSE(compareDates(GreaterOrEqual, kMarch, kMay));
    EXPECT_FALSE(compareDates(NotEqual, kMarch, {}));
    // A difference in the end alone makes two ranges unequal.
    EXPECT_TRUE(compareDateRanges(NotEqual, {kMarch, kMay}, {kMarch, kMarch}));
    EXPECT_FALSE(compareDateRanges(Equal, {kMarch, kMay}, {kMarch, kMarch}));
    EXPECT_TRUE(compareStrings(NotEqual, "a", "A"));
    EXPECT_TRUE(compareStrings(Equal, "a", "a"));
    EXPECT_FALSE(compareStrings(Equal, "", ""));
    EXPECT_FALSE(compareStrings(NotEqual, "a", ""));
}

TEST(Comparisons, AnOperatorThatDoesNotSuitIsADefectOfTheRule) {
    // The number in the message is the operator's numeric value, so renumbering the enumeration
    // breaks these expectations.
    EXPECT_THAT([] { compareNumbers(DoesNotMatch, flagged("1"), flagged("2")); },
                failsWith("Unbekannter Vergleichsoperator <12>"));
    // Unlike the message for numbers, the one for dates ends in a line break.
    EXPECT_THAT([] { compareDates(DiffersByMoreThan10, kMarch, kMay); },
                failsWith("Unbekannter Vergleichsoperator <8>\n"));
    // Two missing ranges still raise the error, so the operator has to be judged before missing
    // operands yield false.
    EXPECT_THAT([] { compareDateRanges(Less, {}, {}); },
                failsWith("Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
    EXPECT_THAT([] { compareStrings(DiffersByMoreThan1, "a", "b"); },
                failsWith("Aufruf eines ToleranzVergleichs mit Stringparametern"));
}

}  // namespace
}  // namespace vestrarules_54_0
