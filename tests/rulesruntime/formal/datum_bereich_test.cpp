/*
 * Checks how a text with two dates is split, given years and compared as a period. Splitting
 * yields two texts, parsing adds the year and shifts one side across the turn of the year, and
 * periods that share a single day overlap.
 */
#include "rulesruntime/formal/datum_bereich.h"

#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "rulesruntime/formal/date_time.h"

namespace vestrarules_54_0 {
namespace {

TEST(DatumBereich, TheEndStartsAfterTheWholeSeparator) {
    const auto worded = splitDatumBereich("01.01. bis 31.12.", " bis ");
    EXPECT_EQ(worded.start, "01.01.");
    EXPECT_EQ(worded.end, "31.12.");
    // Without a separator the text is cut in the middle.
    EXPECT_EQ(splitDatumBereich("01013112", "").end, "3112");
    // A single date serves as both start and end.
    EXPECT_EQ(splitDatumBereich("01.01.", "-").end, "01.01.");
}

TEST(DatumBereich, MovesOneDateAcrossTheTurnOfTheYear) {
    const auto read = [](std::string_view text, Jahreswechsel jahreswechsel) {
        const auto dates = parseDatumBereich(text, "-", "dd.MM.", false, 2025, jahreswechsel);
        return dates.start.text + ' ' + dates.end.text;
    };
    EXPECT_EQ(read("01.12.-31.01.", Jahreswechsel::EndeImFolgejahr), "01.12.2025 31.01.2026");
    EXPECT_EQ(read("01.12.-31.01.", Jahreswechsel::AnfangImVorjahr), "01.12.2024 31.01.2025");
    // Start and end do not cross the turn of the year here, so neither is moved.
    EXPECT_EQ(read("01.01.-31.01.", Jahreswechsel::AnfangImVorjahr), "01.01.2025 31.01.2025");
}

TEST(DatumBereich, OverlapsOnASharedDayUnlessReversed) {
    const DatumBereich quarter(makeDate(1, 1, 2025), makeDate(31, 3, 2025));
    const DatumBereich touching(makeDate(31, 3, 2025), makeDate(30, 6, 2025));
    const DatumBereich following(makeDate(1, 4, 2025), makeDate(30, 6, 2025));
    // The days between its ends lie within the quarter, yet a period that ends before it starts
    // overlaps nothing here.
    const DatumBereich reversed(makeDate(1, 3, 2025), makeDate(1, 2, 2025));
    EXPECT_TRUE(overlapsAny(quarter, std::array{following, touching}));
    EXPECT_FALSE(overlapsAny(quarter, std::array{following, reversed}));
    EXPECT_FALSE(following.overlaps(quarter));
    EXPECT_THROW(DatumBereich(makeDate(1, 1, 2025), makeNotADateTime()), std::runtime_error);
}

}  // namespace
}  // namespace vestrarules_54_0
