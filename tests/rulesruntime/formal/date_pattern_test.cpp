/*
 * Checks reading, writing and testing of date texts by pattern. Direct extraction is compared with
 * the regular expression built from the same pattern. The strict parse throws on a misfit, the
 * lenient one falls back to defaults, and formatting has to reproduce what was read.
 */
#include "rulesruntime/formal/date_pattern.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rulesruntime/formal/date_time.h"
#include "rulesruntime/pattern_matcher.h"

namespace vestrarules_54_0 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kIso = "yyyy-MM-dd'T'HH:mm:ss";

/// The numbers as the pattern's expression finds them, for texts of digits and points.
std::vector<std::uint16_t> readByExpression(const std::string& text, const FullMatchPattern& expression,
                                            std::size_t parts) {
    std::vector<std::uint16_t> numbers;
    PatternMatcher matcher(expression, text);
    if (matcher.matches()) {
        // Group 0 is the whole match, so counting starts at 1. The points are captured as groups
        // of their own and have to be skipped.
        for (std::size_t group = 1; group < matcher.groupCount(); ++group) {
            if (matcher.group(group) != ".") {
                numbers.push_back(static_cast<std::uint16_t>(std::stoi(std::string(matcher.group(group)))));
            }
        }
    }
    // A wrong number of parts gives an empty list, the same answer as for a text that does not
    // match, so both ways of reading can be compared directly.
    return numbers.size() == parts ? numbers : std::vector<std::uint16_t>();
}

TEST(DatePattern, ReadsEveryShortTextAsItsExpressionDoes) {
    std::vector<std::string> texts = {""};
    // The list grows while it is walked, hence an index instead of an iterator, which push_back
    // could invalidate. Texts come out ordered by length, so the loop ends at the first one with 6
    // characters, when all shorter ones have been extended: 19531 texts from 5 characters.
    for (std::size_t i = 0; texts[i].size() < 6; ++i) {
        for (const char c : std::string_view(".0136")) {
            texts.push_back(texts[i] + c);
        }
    }
    for (const std::string_view pattern : {"dd.MM.", "d.M", "dM", "Myyyy", "HH.mm", "d.d", "."}) {
        const FullMatchPattern expression = buildDatumRegex(pattern);
        const std::size_t parts = getDatumPartLetters(pattern).size();
        for (const std::string& text : texts) {
            ASSERT_EQ(extractDatumValues(text, pattern), readByExpression(text, expression, parts))
                << text << " by " << pattern;
        }
    }
}

TEST(DatePattern, StrictParseTellsAMisfitFromAWrongPart) {
    const auto strict = [](std::string_view text, std::string_view pattern) {
        // The views are captured by copy and point to string literals, so they are still valid
        // when the matcher calls the function later.
        return [=] { parseDatumTextStrict({text, pattern}); };
    };
    for (const std::string_view text : {"1.2.2025", "01-02-2025", "01.02.20255", "01.02.-025"}) {
        EXPECT_THAT(strict(text, "dd.MM.yyyy"), ThrowsMessage<std::runtime_error>(HasSubstr("\"datumPartsList\"")))
            << text;
    }
    // These texts fit the pattern but name no valid date: 1900 is divisible by 100 and not by 400,
    // so it has no 29 February, and 1399 lies before the first year that Boost's calendar
    // supports.
    for (const std::string_view text : {"29.02.1900", "01.13.2025", "01.02.1399", "00.01.2025"}) {
        EXPECT_THAT(strict(text, "dd.MM.yyyy"), ThrowsMessage<std::runtime_error>(HasSubstr("einzelnen Werte")))
            << text;
    }
    EXPECT_THROW(strict("29.02.", "dd.MM.")(), std::runtime_error);
    EXPECT_THROW(strict("24:00", "HH:mm")(), std::runtime_error);
}

TEST(DatePattern, LenientParseFillsDefaults) {
    EXPECT_TRUE(parseDatumText({"abc", "dd.MM.yyyy"}) == makeDate(1, 1, 1970));
    // Hour 24 is not refused here but carries over into the next day.
    EXPECT_TRUE(parseDatumText({"24", "HH"}) == makeDate(2, 1, 1970));
    EXPECT_THROW(parseDatumText({"31.04.", "dd.MM."}), std::out_of_range);
}

TEST(DatePattern, WritesWhatItReads) {
    const auto moment = parseDatumTextStrict({"2025-02-01T13:05:09", kIso});
    EXPECT_TRUE(moment == combineDateTime(makeDate(1, 2, 2025), makeTime(13, 5, 9)));
    EXPECT_EQ(formatDatum(moment, kIso), "2025-02-01T13:05:09");
    EXPECT_EQ(formatDatum(moment, "dd.MM."), "01.02.");
    // Single letters do not shorten the output: day and month are still written with two digits.
    EXPECT_EQ(formatDatum(moment, "d.M.yyyy"), "01.02.2025");
    EXPECT_EQ(formatDatum(moment, "ddMMyyyy"), "01022025");
    EXPECT_EQ(formatDatum(moment, ".."), "1.2.2025");
}

TEST(DatePattern, TestsFixedWidthTexts) {
    EXPECT_TRUE(isValidDateText("29.02.24", "dd.MM.yy"));
    EXPECT_TRUE(isValidDateText("12.25", "MM.yy"));
    // The year 4 is accepted as a leap year, although the strict parse refuses years before 1400.
    EXPECT_TRUE(isValidDateText("00040229", "yyyyMMdd"));
    for (const std::string_view text : {"29.02.23", "31.01.250", "00.01.25", "01.13.25", "01.01.2x"}) {
        EXPECT_FALSE(isValidDateText(text, "dd.MM.yy")) << text;
    }
    // The digits fit the pattern, but it has no year, and the text is refused.
    EXPECT_FALSE(isValidDateText("2902", "ddMM"));
    EXPECT_FALSE(isValidDateText("01", "dd"));
    EXPECT_FALSE(isValidDateText("01", "HH"));
}

}  // namespace
}  // namespace vestrarules_54_0
