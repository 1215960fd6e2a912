/*
 * Checks how the controller sums, counts and picks extremes or first values over groups of fields.
 * Most tests store entries in a Validation, whose run hands a RuntimeController to the callback;
 * references name the fields, and describe turns the result into text with its flags. G and S mark
 * a number that may still become greater or smaller, U an undetermined value and N one that does
 * not exist. Empty fields leave a result open, while a rejected entry such as "x" in a number
 * field voids it.
 */
#include <functional>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"
#include "tests/rulesruntime/values/flagged_date.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0::ledger {
namespace {

// Rows 1 and 3 hold an amount and a price, row 2 just a label, so a range over the rows meets an
// empty amount between two given ones. The total takes no text, so its "x" supplies the rejected
// operand.
Validation threeRows() {
    return {{{"/Main/Row/Amount 1 1 1", "10,00"},
             {"/Main/Row/Price 1 1 1", "2,00"},
             {"/Main/Row/Label 1 2 1", "b"},
             {"/Main/Row/Amount 1 3 1", "5,00"},
             {"/Main/Row/Price 1 3 1", "2,00"},
             {"/Main/Total 1 1", "x"}}};
}

TEST(Combining, EmptyRowsLeaveTheResultOpenAndARejectedOneVoidsIt) {
    threeRows().run([](auto& controller) {
        const auto amounts = refs({"Amount@-2@1@1-99@1"});
        const auto prices = refs({"Price@-2@1@1-99@1"});
        // The given amounts add up to 10 + 5 = 15; the G comes from empty amounts within 1-99,
        // which could still raise the sum.
        EXPECT_EQ(describe(controller.sumValues({}, amounts)), "15 G");
        EXPECT_EQ(describe(controller.sumValues({}, refs({"Amount@-2@1@1@1", "Price@-2@1@3@1"}))), "12");
        EXPECT_EQ(describe(controller.sumValues({}, refs({"Amount@-2@1@1@1", "Total@-2@1@1"}))), "0 N");
        // Products are formed row by row, 10 * 2 + 5 * 2 = 30, not from the column totals, which
        // would give 15 * 4 = 60.
        EXPECT_EQ(describe(controller.sumOfProducts({}, refs({"Amount@-2@1@1-99@1", "Price@-2@1@1-99@1"}))), "30 GS");
        // An empty amount could yet turn out below 5, hence S here where the sum has G.
        EXPECT_EQ(describe(controller.minNumberOfFields({}, amounts)), "5 S");
        // The range starts at the empty row 2, so the 5 of row 3 shows that the search passes over
        // fields without a value.
        EXPECT_EQ(controller.getFirstNumber({}, refs({"Amount@-2@1@2-99@1"})).getInt(), 5);
        EXPECT_EQ(describe(controller.countGiven({}, amounts)), "2 G");
        EXPECT_EQ(describe(controller.countDifferentNumbers({}, prices)), "1 G");
        EXPECT_EQ(describe(controller.countEqualNumber(flagged("5"), {}, amounts)), "1 G");
        // Counts rows, not fields: rows 1 and 3 hold four given fields together, yet the answer is
        // 2.
        EXPECT_EQ(describe(controller.countGivenInCollection(
                      {}, {{ref("/Main/Row@-2@1@1-99"), refs({"Amount@-2@1@1-99@1", "Price@-2@1@1-99@1"})}})),
                  "2 G");
    });
}

// Row 2 is known just through its rejected amount. If such an entry did not count as a row, the
// sum would come out as 10 and hide the rejection.
TEST(Combining, ARejectedAmountVoidsTheSumAlsoAsTheOnlyEntryOfTheLastRow) {
    Validation{{{"/Main/Row/Amount 1 1 1", "10,00"}, {"/Main/Row/Amount 1 2 1", "x"}}}.run(
        [](auto& controller) { EXPECT_TRUE(controller.sumValues({}, refs({"Amount@-2@1@1-99@1"})).isNotExistent()); });
}

TEST(Combining, AnExtremeOfARejectedAmountDoesNotExist) {
    const std::array operands{flagged("0"), flagged("0 N")};
    EXPECT_TRUE(RuntimeController::maxWert(operands).isNotExistent());
    EXPECT_TRUE(RuntimeController::minWert(operands).isNotExistent());
}

std::string describe(const QUOString& text) {
    return "'" + text.getText() + "'" + flagsOf(text);
}

TEST(Combining, DatesTextsAndCountsOfDifferentValues) {
    using Answer = std::function<std::string(RuntimeController&)>;
    // Wraps a controller method into a function that can be stored before a controller exists. The
    // references are built at once and held by value, since the initializer list is gone by the
    // time the answer runs.
    const auto over = [](std::initializer_list<std::string_view> texts, auto operation) -> Answer {
        return [references = refs(texts), operation](RuntimeController& controller) {
            return describe((controller.*operation)({}, references));
        };
    };
    using R = RuntimeController;
    // The search for a first value stops at the first given one: an empty field before it adds U,
    // an empty one after it does not, so Label in rows 2-99 gives a plain 'b'. A rejected field
    // ahead of the hit voids the answer. Ranges up to 99 stay open beyond the three filled rows,
    // so the prices 2, 2 and 3 have the maximum 3 G, while rows 1-2 hold one different number
    // without a flag.
    const std::vector<std::tuple<std::string_view, Answer, std::string_view>> cases = {
        {"latest", over({"Day@-2@1@1", "Until@-2@1@1"}, &R::maxDateOfFields), "2025-03-01 00:00:00"},
        {"earliest", over({"Day@-2@1@1", "Until@-2@1@1"}, &R::minDateOfFields), "2025-02-15 00:00:00"},
        {"latest, one empty", over({"Day@-2@1@1", "Day@-2@2@1"}, &R::maxDateOfFields), "2025-03-01 00:00:00 U"},
        {"earliest, one rejected", over({"Day@-2@1@1", "Total@-2@1@1"}, &R::minDateOfFields), "none N"},
        {"first date after an empty one", over({"Day@-2@2@1", "Until@-2@1@1"}, &R::getFirstDate),
         "2025-02-15 00:00:00 U"},
        {"first date", over({"Until@-2@1@1", "Day@-2@1@1"}, &R::getFirstDate), "2025-02-15 00:00:00"},
        {"first period", over({"Span@-2@1@1-99@1"}, &R::getFirstDateRange),
         "2025-01-01 00:00:00 to 2025-01-31 00:00:00 U"},
        {"first text", over({"Label@-2@1@2-99@1"}, &R::getFirstString), "'b'"},
        {"first text of none", over({"Label@-2@1@4-99@1"}, &R::getFirstString), "'' U"},
        {"first text, one rejected", over({"Total@-2@1@1", "Label@-2@1@1@1"}, &R::getFirstString), "'' N"},
        {"largest number", over({"Price@-2@1@1-99@1"}, &R::maxNumberOfFields), "3 G"},
        {"different numbers", over({"Price@-2@1@1-2@1"}, &R::countDifferentNumbers), "1"},
        {"different numbers, one rejected", over({"Price@-2@1@1-2@1", "Total@-2@1@1"}, &R::countDifferentNumbers),
         "0 N"},
        {"different dates", over({"Day@-2@1@1", "Until@-2@1@1", "Day@-2@1@1"}, &R::countDifferentDates), "2"},
        {"different dates, one empty", over({"Day@-2@1@1", "Day@-2@2@1"}, &R::countDifferentDates), "1 G"},
        {"different texts", over({"Label@-2@1@1-3@1"}, &R::countDifferentStrings), "2"},
        {"different texts of a range", over({"Label@-2@1@1-99@1"}, &R::countDifferentStrings), "2 G"},
        {"equal texts",
         [](R& controller) { return describe(controller.countEqualText("a", {}, refs({"Label@-2@1@1-3@1"}))); }, "2"},
        {"equal texts of a range",
         [](R& controller) { return describe(controller.countEqualText("a", {}, refs({"Label@-2@1@1-99@1"}))); },
         "2 G"},
    };
    Validation{{{"/Main/Day 1 1", "01.03.2025"},
                {"/Main/Until 1 1", "15.02.2025"},
                {"/Main/Total 1 1", "x"},
                {"/Main/Row/Label 1 1 1", "a"},
                {"/Main/Row/Label 1 2 1", "b"},
                {"/Main/Row/Label 1 3 1", "a"},
                {"/Main/Row/Price 1 1 1", "2,00"},
                {"/Main/Row/Price 1 2 1", "2,00"},
                {"/Main/Row/Price 1 3 1", "3,00"},
                {"/Main/Row/Span 1 2 1", "01.01.2025-31.01.2025"}}}
        .run([&](RuntimeController& controller) {
            for (const auto& [name, answer, expected] : cases) {
                EXPECT_EQ(answer(controller), expected) << name;
            }
        });
}

TEST(Combining, TheExtremesOfDatesPassOverNoDateButMergeTheFlags) {
    using R = RuntimeController;
    const QUODate first = at({2025, 1, 1});
    const QUODate second = at({2025, 2, 1});
    // An empty list gives no date and no flag. Otherwise flags are merged even from the operand
    // that loses: with 2025-01-01 and an undetermined 2025-02-01 the earliest is 2025-01-01 U. An
    // operand without a date is passed over but leaves its U, and one that does not exist voids
    // both extremes.
    const std::vector<std::tuple<std::vector<QUODate>, std::string_view, std::string_view>> cases = {
        {{}, "none", "none"},
        {{second, first}, "2025-02-01 00:00:00", "2025-01-01 00:00:00"},
        {{first, second.asUndetermined()}, "2025-02-01 00:00:00 U", "2025-01-01 00:00:00 U"},
        {{first, QUODate::undeterminedDate}, "2025-01-01 00:00:00 U", "2025-01-01 00:00:00 U"},
        {{first, QUODate::notExistentDate}, "none N", "none N"},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const auto& [dates, latest, earliest] = cases[row];
        SCOPED_TRACE(row);
        EXPECT_EQ(describe(R::maxDate(dates)), latest);
        EXPECT_EQ(describe(R::minDate(dates)), earliest);
    }
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
