/*
 * Tests dates whose day, month or year may be left open by writing zeros. A text travels with its
 * pattern in DatumMitMuster; the functions under test check it against a tolerance, fill its open
 * parts towards the start or end of the period, parse it, or order two such texts. The cases share
 * one day-month-year pattern except where parsing needs a pattern that lacks parts.
 */
#include "rulesruntime/formal/partial_date.h"

#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "rulesruntime/formal/date_time.h"

namespace vestrarules_54_0 {
namespace {

constexpr std::string_view kPattern = "d.M.yyyy";

// Each text is judged at rising tolerance: 00.00.2024 gives 57 while only the day may be open and
// 0 once the month may be. 05.00.2024 fails at all three levels, because a known day cannot stand
// in an open month. A single zero is told apart from a double one: 05.0.2024 gives 58 where
// 05.00.2024 gives 57.
TEST(PartialDate, NamesTheErrorOfEachKind) {
    // The text, and its error where the day, the month and the year are optional.
    const std::vector<std::tuple<std::string_view, int, int, int>> cases = {
        {"05.05.2024", 0, 0, 0},    {"00.05.2024", 0, 0, 0},   {"00.00.2024", 57, 0, 0},   {"00.00.0000", 57, 59, 0},
        {"05.00.2024", 57, 60, 60}, {"05.0.2024", 58, 61, 61}, {"00.0.2024", 58, 63, 63},  {"0.05.2024", 64, 64, 64},
        {"0.00.2024", 64, 65, 65},  {"0.0.2024", 64, 64, 65},  {"00.05.0000", 59, 59, 62}, {"05.00.0000", 57, 60, 62},
        {"00.0.0000", 58, 63, 66},  {"0.00.0000", 64, 65, 65},
    };
    for (const auto& [text, tag, monat, jahr] : cases) {
        const DatumMitMuster dm(text, kPattern);
        EXPECT_EQ(checkTeilbekanntesDatum(dm, Teilbekanntheit::TagOptional), RuntimeFormalErrorEnum{tag}) << text;
        EXPECT_EQ(checkTeilbekanntesDatum(dm, Teilbekanntheit::MonatOptional), RuntimeFormalErrorEnum{monat}) << text;
        EXPECT_EQ(checkTeilbekanntesDatum(dm, Teilbekanntheit::JahrOptional), RuntimeFormalErrorEnum{jahr}) << text;
    }
    EXPECT_THROW(checkTeilbekanntesDatum({"1.1.2024", kPattern}, Teilbekanntheit{4}), std::runtime_error);
}

TEST(PartialDate, CompletesOpenAndMissingPartsToTheBoundOfThePeriod) {
    const auto completed = [](std::string_view text, Bereichsgrenze grenze) {
        // The text is completed in place, so the lambda needs its own mutable object and returns
        // the changed text.
        DatumMitMuster dm(text, kPattern);
        ergaenzeTeilbekanntesDatum(dm, grenze);
        return dm.text;
    };
    EXPECT_EQ(completed("00.02.2023", Bereichsgrenze::Ende), "28.02.2023");
    EXPECT_EQ(completed("00.00.2024", Bereichsgrenze::Ende), "31.12.2024");
    EXPECT_EQ(completed("15.00.2024", Bereichsgrenze::Anfang), "15.01.2024");

    // The last argument supplies the year only if the pattern has none: "2024" ignores 2025, while
    // "02" takes 2024 and so ends on 29 February.
    EXPECT_TRUE(parseTeilbekanntesDatum({"2024", "yyyy"}, Bereichsgrenze::Anfang, 2025) == makeDate(1, 1, 2024));
    EXPECT_TRUE(parseTeilbekanntesDatum({"2024", "yyyy"}, Bereichsgrenze::Ende, 2025) == makeDate(31, 12, 2024));
    EXPECT_TRUE(parseTeilbekanntesDatum({"02", "MM"}, Bereichsgrenze::Ende, 2024) == makeDate(29, 2, 2024));
    EXPECT_TRUE(parseTeilbekanntesDatum({"13", "MM"}, Bereichsgrenze::Ende, 2024).is_not_a_date_time());
}

// An open part sorts after every known date of its period and before the next period: 31.05.2024,
// then 00.05.2024, then 01.06.2024. Both directions are compared, so the order must be
// antisymmetric.
TEST(PartialDate, OrdersADateAtTheEndOfItsPeriod) {
    const std::vector<std::string_view> ascending = {"31.05.2024", "00.05.2024", "01.06.2024", "31.12.2024",
                                                     "00.12.2024", "00.00.2024", "31.12.3999", "00.00.0000"};
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_EQ(compareTeilbekannteDaten(kPattern, ascending[i - 1], ascending[i]), -1) << ascending[i];
        EXPECT_EQ(compareTeilbekannteDaten(kPattern, ascending[i], ascending[i - 1]), 1) << ascending[i];
    }
}

}  // namespace
}  // namespace vestrarules_54_0
