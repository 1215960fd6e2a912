#include <gmock/gmock.h>

#include "rulesruntime/formal/date_time.h"
#include "tests/rulesruntime/ledger.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0::ledger {
namespace {

using R = RuntimeController;

TEST(Dates, AreReadBuiltAndTakenApart) {
    Validation validation{{{"/Main/Day 1 1", "31.08.2025"}, {"/Main/Until 1 1", "32.08.2025"}}};
    validation.parameters.bezugszeitpunkt = combineDateTime(makeDate(15, 3, 2026), makeTime(14, 0, 0));
    validation.run([](auto& controller) {
        const QUODate day = controller.getDate({}, ref("Day@-2@1@1"));
        EXPECT_EQ(day, R::dateFromNumbersWithCentury(flagged("31"), flagged("8"), flagged("20"), flagged("25")));
        EXPECT_EQ(day, controller.dateFromText("31.08.", "dd.MM."));
        EXPECT_EQ(describe(R::getQuarter(day)), "3");
        EXPECT_EQ(controller.getDate({}, ref("Until@-2@1@1")), QUODate::notExistentDate);
        EXPECT_EQ(controller.getDate({}, ref("Day@-2@2@1")), QUODate::undeterminedDate);
        EXPECT_EQ(controller.getCurrentDate(), QUODate(makeDate(15, 3, 2026)));
        EXPECT_EQ(
            R::dateWithTime(controller.getCurrentDate(), R::timeFromNumbers(flagged("14"), flagged("0"), flagged("0"))),
            controller.getCurrentDateTime());
        EXPECT_EQ(R::dateFromNumbers(flagged("0 G"), flagged("8"), flagged("2025")), QUODate::undeterminedDate);
    });
}

TEST(Dates, RangesOverlapOnASingleSharedDay) {
    Validation{{{"/Main/Day 1 1", "01.02.2025"},
                {"/Main/Until 1 1", "01.03.2025"},
                {"/Main/Name 1 1", "a"},
                {"/Main/Period 1 1", "01.02.2025-01.03.2025"},
                {"/Main/Row/Span 1 1 1", "01.01.2025-31.01.2025"},
                {"/Main/Row/Span 1 2 1", "01.03.2025-31.03.2025"}}}
        .run([](auto& controller) {
            const FieldRef period = ref("Period@-2@1@1");
            EXPECT_EQ(controller.constructDateRange({}, ref("Day@-2@1@1"), ref("Until@-2@1@1")),
                      controller.getDateRange({}, period));
            EXPECT_THROW(controller.constructDateRange({}, ref("Name@-2@1@1"), ref("Until@-2@1@1")),
                         std::invalid_argument);
            EXPECT_EQ(controller.isAnyDateRangeOverlapping({}, refs({"Span@-2@1@1-99@1"})), RuleResult::False);
            EXPECT_EQ(controller.overlapsOtherDateRange({}, period, refs({"Span@-2@1@1-99@1"})), RuleResult::True);
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
