/*
 * Checks how dates and date ranges are read from fields, built from numbers or texts, taken apart
 * and shifted. Field tests store entries in a Validation and query the RuntimeController that run
 * passes in; date arithmetic and decomposition go through static methods and need no entries. Many
 * results are compared as texts, in which U marks an undetermined date, N one that does not exist,
 * and GS a number open in both directions.
 */
#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "rulesruntime/formal/date_time.h"
#include "rulesruntime/formal/datum_bereich.h"
#include "tests/rulesruntime/ledger.h"
#include "tests/rulesruntime/values/flagged_date.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0::ledger {
namespace {

using R = RuntimeController;

TEST(Dates, AreReadBuiltAndTakenApart) {
    Validation validation{{{"/Main/Day 1 1", "31.08.2025"}, {"/Main/Until 1 1", "32.08.2025"}}};
    // The current date and time come from this parameter. Its year 2026 differs from the 2025 that
    // dateFromText fills in below for a text without a year, so a mix-up of the two sources would
    // show.
    validation.parameters.bezugszeitpunkt = combineDateTime(makeDate(15, 3, 2026), makeTime(14, 0, 0));
    validation.run([](auto& controller) {
        const QUODate day = controller.getDate({}, ref("Day@-2@1@1"));
        EXPECT_EQ(day, R::dateFromNumbersWithCentury(flagged("31"), flagged("8"), flagged("20"), flagged("25")));
        EXPECT_EQ(day, controller.dateFromText("31.08.", "dd.MM."));
        EXPECT_EQ(describe(R::getQuarter(day)), "3");
        // A 32nd of August is rejected and thus does not exist, whereas a field without an entry
        // is undetermined.
        EXPECT_EQ(controller.getDate({}, ref("Until@-2@1@1")), QUODate::notExistentDate);
        EXPECT_EQ(controller.getDate({}, ref("Day@-2@2@1")), QUODate::undeterminedDate);
        EXPECT_EQ(controller.getCurrentDate(), QUODate(makeDate(15, 3, 2026)));
        EXPECT_EQ(
            R::dateWithTime(controller.getCurrentDate(), R::timeFromNumbers(flagged("14"), flagged("0"), flagged("0"))),
            controller.getCurrentDateTime());
        // Day 0 is no calendar day, but its G flag says that it may still grow, so the date stays
        // undetermined instead of not existing.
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
            // A text field cannot supply a bound; this is reported by an exception, not by a
            // flagged range.
            EXPECT_THROW(controller.constructDateRange({}, ref("Name@-2@1@1"), ref("Until@-2@1@1")),
                         std::invalid_argument);
            // The spans cover January and March and share no day; the empty rows of 1-99 do not
            // make the answer undetermined.
            EXPECT_EQ(controller.isAnyDateRangeOverlapping({}, refs({"Span@-2@1@1-99@1"})), RuleResult::False);
            // The period ends on 01.03.2025, the day on which the second span starts, so both ends
            // must count as part of a range.
            EXPECT_EQ(controller.overlapsOtherDateRange({}, period, refs({"Span@-2@1@1-99@1"})), RuleResult::True);
        });
}

TEST(Dates, AreTakenApartIntoTheirParts) {
    struct Case {
        QUODate date;
        /// Year, month, quarter, day, hour, minute and second.
        std::string_view parts;
        std::string_view dateOnly;
        std::string_view timeOnly;
    };
    // An undetermined date keeps its known parts, but each gets GS since it may change either way.
    // An absent date, noDate, gives plain zeros, which sets it apart from the undetermined 0 GS
    // and the void 0 N.
    const std::vector<Case> cases = {
        {at({2025, 8, 17}, 14, 35, 59), "2025;8;3;17;14;35;59;", "2025-08-17 00:00:00", "1970-01-01 14:35:59"},
        {at({2025, 12, 31}, 23), "2025;12;4;31;23;0;0;", "2025-12-31 00:00:00", "1970-01-01 23:00:00"},
        {at({2025, 1, 1}).asUndetermined(), "2025 GS;1 GS;1 GS;1 GS;0 GS;0 GS;0 GS;", "2025-01-01 00:00:00 U",
         "1970-01-01 00:00:00 U"},
        {QUODate::undeterminedDate, "0 GS;0 GS;0 GS;0 GS;0 GS;0 GS;0 GS;", "none U", "none U"},
        {QUODate::notExistentDate, "0 N;0 N;0 N;0 N;0 N;0 N;0 N;", "none N", "none N"},
        {QUODate::noDate, "0;0;0;0;0;0;0;", "none", "none"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(describe(row.date));
        std::string parts;
        // The order of these methods must match the order of the numbers in parts.
        for (const auto part :
             {&R::getYear, &R::getMonth, &R::getQuarter, &R::getDay, &R::getHour, &R::getMinute, &R::getSecond}) {
            parts += describe(part(row.date)) + ";";
        }
        EXPECT_EQ(parts, row.parts);
        EXPECT_EQ(describe(R::dateOnly(row.date)), row.dateOnly);
        EXPECT_EQ(describe(R::timeOnly(row.date)), row.timeOnly);
    }
}

TEST(Dates, EachUnitAddsAndCountsItself) {
    using Add = QUODate (*)(const QUODate&, const QUORationalNumber&);
    using Difference = QUORationalNumber (*)(const QUODate&, const QUODate&);
    struct Case {
        std::string_view unit;
        Add add;
        Difference difference;
        // May be negative: the seconds case goes back 31 seconds, from 10:20:30 to 10:19:59.
        std::int32_t count;
        std::string_view end;
    };
    // Each unit adds a count of its own, so that a unit mistaken for another gives another date.
    const std::vector<Case> cases = {
        {"years", &R::addYears, &R::differenceInYears, 1, "2025-01-31 10:20:30"},
        {"months", &R::addMonths, &R::differenceInMonths, 1, "2024-02-29 10:20:30"},
        {"days", &R::addDays, &R::differenceInDays, 30, "2024-03-01 10:20:30"},
        {"hours", &R::addHours, &R::differenceInHours, 14, "2024-02-01 00:20:30"},
        {"minutes", &R::addMinutes, &R::differenceInMinutes, 40, "2024-01-31 11:00:30"},
        {"seconds", &R::addSeconds, &R::differenceInSeconds, -31, "2024-01-31 10:19:59"},
    };
    // The last day of January in a leap year exposes the handling of month ends: February has no
    // 31st, so one month later is 29 February, and that step still has to count as one whole month
    // in both directions. Thirty days reach 1 March instead.
    const QUODate start = at({2024, 1, 31}, 10, 20, 30);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.unit);
        const QUODate end = row.add(start, QUORationalNumber(row.count));
        EXPECT_EQ(describe(end), row.end);
        // The difference is positive when the second date is the later one; swapping the arguments
        // must just turn the sign.
        EXPECT_EQ(describe(row.difference(start, end)), std::to_string(row.count));
        EXPECT_EQ(describe(row.difference(end, start)), std::to_string(-row.count));
        // A count that does not exist voids the date, while an undetermined date leaves the
        // difference at 0, open in both directions.
        EXPECT_EQ(describe(row.add(start, flagged("1 N"))), "none N");
        EXPECT_EQ(describe(row.difference(start, QUODate::undeterminedDate)), "0 GS");
    }
}

TEST(Dates, OpenPartsBecomeTheBoundsOfTheirPeriod) {
    using Answer = std::function<std::string(const RuntimeController&)>;
    // The asStart flag decides how a part written as zeros is filled: with true the date becomes
    // the first day of the open period, with false its last.
    const auto asBound = [](std::string_view reference, bool asStart) -> Answer {
        return [reference, asStart](const RuntimeController& controller) {
            return describe(
                controller.dateOfFieldWithPattern(createIdentifier(ref(reference), {}), asStart, "dd.MM.yyyy"));
        };
    };
    const auto rangeBound = [](std::string_view reference, auto bound) -> Answer {
        return [reference, bound](const RuntimeController& controller) {
            return describe((controller.*bound)(createIdentifier(ref(reference), {})));
        };
    };
    // Turns the exception for an unreadable bound into its message, so that failures fit into the
    // same table as ranges. The 2025 passed along completes patterns without a year, such as
    // dd.MM.
    const auto period = [](std::string_view start, std::string_view end, std::string_view pattern) -> Answer {
        return [=](const RuntimeController&) {
            try {
                return describe(R::datesAndFormatsToDateRange({{start, pattern}, {end, pattern}}, 2025));
            } catch (const std::invalid_argument& error) {
                return std::string(error.what());
            }
        };
    };
    // 00.00.2025 leaves the whole year open, so it reads as 1 January or 31 December; 00.02.2024
    // as an end gives 29 February. A year of zeros gives N, and a text that does not fit the
    // pattern becomes 1970-01-01. Where the pattern has just month and year, the end moves to the
    // last day of the month. For an invalid bound the message names start or end.
    const std::vector<std::tuple<std::string_view, Answer, std::string_view>> cases = {
        {"known date as start", asBound("Label@-2@1@1@1", true), "2025-08-15 00:00:00"},
        {"known date as end", asBound("Label@-2@1@1@1", false), "2025-08-15 00:00:00"},
        {"open day and month as start", asBound("Label@-2@1@2@1", true), "2025-01-01 00:00:00"},
        {"open day and month as end", asBound("Label@-2@1@2@1", false), "2025-12-31 00:00:00"},
        {"open day as end of a leap February", asBound("Label@-2@1@3@1", false), "2024-02-29 00:00:00"},
        {"open year", asBound("Label@-2@1@4@1", true), "none N"},
        {"text that does not fit", asBound("Label@-2@1@5@1", true), "1970-01-01 00:00:00"},
        {"empty field", asBound("Label@-2@1@6@1", true), "none U"},
        {"rejected field", asBound("Total@-2@1@1", false), "none N"},
        {"start of a period", rangeBound("Span@-2@1@1@1", &R::getRangeStart), "2025-01-01 00:00:00"},
        {"end of a period", rangeBound("Span@-2@1@1@1", &R::getRangeEnd), "2025-01-31 00:00:00"},
        {"start of an empty period", rangeBound("Span@-2@1@2@1", &R::getRangeStart), "none U"},
        {"end of a rejected period", rangeBound("Span@-2@1@3@1", &R::getRangeEnd), "none N"},
        {"start of no period field", rangeBound("Day@-2@1@1", &R::getRangeStart), "none"},
        {"period of two dates", period("15.08.2025", "31.08.2025", "dd.MM.yyyy"),
         "2025-08-15 00:00:00 to 2025-08-31 00:00:00"},
        {"period of a month", period("02.2024", "02.2024", "MM.yyyy"), "2024-02-01 00:00:00 to 2024-02-29 00:00:00"},
        {"period of the tax year", period("01.03.", "31.03.", "dd.MM."), "2025-03-01 00:00:00 to 2025-03-31 00:00:00"},
        {"period whose start is no date", period("32.01.2025", "31.01.2025", "dd.MM.yyyy"),
         "RuntimeController::datesAndFormatsToDateRange(): start"},
        {"period whose end is no date", period("01.02.2025", "31.02.2025", "dd.MM.yyyy"),
         "RuntimeController::datesAndFormatsToDateRange(): end"},
    };
    // Row 6 of Label and row 2 of Span have no entry and serve as the empty cases; the span of row
    // 3 ends before it starts and is therefore rejected.
    Validation{{{"/Main/Row/Label 1 1 1", "15.08.2025"},
                {"/Main/Row/Label 1 2 1", "00.00.2025"},
                {"/Main/Row/Label 1 3 1", "00.02.2024"},
                {"/Main/Row/Label 1 4 1", "15.08.0000"},
                {"/Main/Row/Label 1 5 1", "Mitte August"},
                {"/Main/Total 1 1", "x"},
                {"/Main/Day 1 1", "01.02.2025"},
                {"/Main/Row/Span 1 1 1", "01.01.2025-31.01.2025"},
                {"/Main/Row/Span 1 3 1", "31.01.2025-01.01.2025"}}}
        .run([&](const RuntimeController& controller) {
            for (const auto& [name, answer, expected] : cases) {
                EXPECT_EQ(answer(controller), expected) << name;
            }
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
