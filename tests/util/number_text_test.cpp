#include "util/number_text.h"

#include <limits>
#include <utility>

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(NumberText, NormalisesSignsAndZeros) {
    const struct {
        const char* text;
        const char* prepared;
        const char* normalized;
    } cases[] = {
        {" -,5 ", "-0,5", "-,5"},   {"+ 12", "12", "12"},   {"007,50", "007,50", "7,50"},
        {"-00,5", "-00,5", "-0,5"}, {"000", "000", "0"},    {"", "0", "0"},
        {"-", "-0", "-0"},          {"abc", "0abc", "abc"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(prepareDecimal(row.text), row.prepared);
        EXPECT_EQ(normalizeNumber(row.text), row.normalized);
    }
    EXPECT_EQ(zeroPadSigned(" -5", 3), "-005");
    EXPECT_EQ(zeroPadSigned("+5", 2), "05");
    EXPECT_EQ(zeroPad("-1234", 2), "1234");
}

TEST(NumberText, GroupsTheIntegerPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234567,8901", "1.234.567,8901"},
        {"-123456", "-123.456"},
        {"123", "123"},
        {" -1000", "-1.000"},
        {"1,234,5", "1,.234,5"},
        {"", ""},
    };
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(insertThousandsSeparators(text), grouped);
    }
}

TEST(NumberText, TellsIntegersFromDecimals) {
    const struct {
        const char* text;
        bool integer;
        bool decimal;
        bool twoDecimals;
    } cases[] = {
        {" -42 ", true, true, false},      {"+ 007", true, true, false}, {"12,34 ", false, true, true},
        {"12,345", false, true, false},    {"-,5", false, true, false},  {"-", false, true, false},
        {" ", false, false, false},        {"1 2", false, false, false}, {"1,2,", false, false, false},
        {"1.234,56", false, false, false}, {"٣", false, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(isInteger(row.text), row.integer);
        EXPECT_EQ(isDecimalNumber(row.text), row.decimal);
        EXPECT_EQ(hasTwoDecimals(row.text), row.twoDecimals);
    }
}

TEST(NumberText, ReadersAnswerZeroOrTheLimit) {
    EXPECT_EQ(parseDecimal(" - 12,5"), -12.5);
    EXPECT_EQ(parseDecimal("12,"), 12);
    EXPECT_EQ(parseDecimal("12.5"), 0);
    EXPECT_EQ(parseDecimalAsFloat('-' + std::string(40, '9')), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toInt64(" - 12,99 "), -12);
    EXPECT_EQ(toInt64("12a"), 0);
    EXPECT_EQ(toInt64(std::string(20, '9')), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseIntLenient(" -12a"), -12);
    EXPECT_EQ(parseLongLenient("4294967297"), std::numeric_limits<std::int32_t>::max());
}

TEST(NumberText, FormatsWithADecimalComma) {
    EXPECT_EQ(formatDecimalComma(2.5, 2), "2,50");
    EXPECT_EQ(formatDecimalComma(-1234.56, 0), "-1235");
}

}  // namespace
}  // namespace tesk::util::utf8str
