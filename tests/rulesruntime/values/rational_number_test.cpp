/*
 * Checks exact rational arithmetic: parsing decimal texts, reporting the character that breaks a
 * text, calculating past the limits of machine integers, dividing, rounding and converting to int.
 * Expected values are mostly built as fractions or from other texts and compared with ==, so
 * equality must not depend on how a number was formed. A zero denominator yields NaN, which
 * spreads through addition and equals nothing, itself included.
 */
#include "rulesruntime/values/rational_number.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace vestrarules_54_0 {
namespace {

using Number = RationalNumber;
using testing::StrEq;
using testing::ThrowsMessage;

// Goes through the text constructor, so it can form powers beyond the built-in integer types.
Number tenToThe(std::size_t exponent) {
    return Number("1" + std::string(exponent, '0'));
}

TEST(RationalNumber, ParsesDecimalTexts) {
    // Comma and point both separate decimals, and digits may be lacking on either side. The fifty
    // zeros must not overflow anything, and the last text is one above the largest 64-bit integer.
    const std::vector<std::pair<std::string, Number>> cases = {
        {"", 0},
        {"-", 0},
        {"007", 7},
        {"12.", 12},
        {",5", {1, 2}},
        {"12,50", {25, 2}},
        {"-0.05", {1, -20}},
        {"-0," + std::string(50, '0'), 0},
        {"1,5" + std::string(50, '0'), {3, 2}},
        {"9223372036854775808", Number(9223372036854775807) + 1}};
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(Number(text) == expected) << text;
    }
    // The units count hundredths here: sixteen digits and two decimals give eighteen nines.
    // Nineteen nines exceed 64 bits, so parsing reports failure.
    EXPECT_EQ(Decimal::parse("-9999999999999999,99")->units, -999'999'999'999'999'999);
    EXPECT_FALSE(Decimal::parse("9999999999999999999"));
}

TEST(RationalNumber, NamesTheCharacterThatBreaksAText) {
    // The index counts from zero, and a multi-byte character is named whole. In the quoted text
    // the double quote is escaped and the apostrophe is not; in the quoted character it is the
    // apostrophe that is escaped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12a", R"(RationalNumber("12a"): unexpected character 'a' (U+0061) at index 2.)"},
        {"-1,2,3", R"(RationalNumber("-1,2,3"): unexpected character ',' (U+002C) at index 4.)"},
        {"'\"\n\x1B\\", R"(RationalNumber("'\"\n\u001B\\"): unexpected character '\'' (U+0027) at index 0.)"},
        {"1€", R"(RationalNumber("1€"): unexpected character '€' (U+20AC) at index 1.)"}};
    for (const auto& row : cases) {
        EXPECT_THAT([&] { return Number(row.first); }, ThrowsMessage<std::runtime_error>(StrEq(row.second)));
    }
}

TEST(RationalNumber, StaysExactBeyondEveryMachineWord) {
    const Number amount("999999999999,99");
    EXPECT_TRUE(amount * amount == Number("999999999999980000000000,0001"));

    // This is 10^38, just below 2^127 (about 1.7 * 10^38), so doubling it leaves the signed
    // 128-bit range.
    const Number large = tenToThe(17) * tenToThe(17) * 10'000;
    EXPECT_TRUE(large + large == tenToThe(38) * 2);
    EXPECT_TRUE(Number() - large - large == tenToThe(38) * -2);
    EXPECT_TRUE(large * large == tenToThe(76));
    // The hundredth must survive next to 10^38; a floating-point value would lose it.
    EXPECT_TRUE(large + Number("0,01") - large == Number(1, 100));
    EXPECT_TRUE(large > Number("0,01"));

    const Number tiny("0,000000000000000001");
    EXPECT_TRUE(tiny * tiny * tiny * tenToThe(54) == 1);
}

TEST(RationalNumber, DivisionIsUndoneByMultiplication) {
    for (const char* dividend : {"0", "1", "-1234,56", "999999999999,99"}) {
        // Thirds and twelfths have no finite decimal form, so the quotient has to remain a
        // fraction for the product to restore the dividend.
        for (const char* divisor : {"1", "-1", "3", "8", "12", "0,025", "-365", "100,00", "576460752303423488"}) {
            EXPECT_TRUE(Number(dividend) / Number(divisor) * Number(divisor) == Number(dividend))
                << dividend << " / " << divisor;
        }
    }
    EXPECT_TRUE((Number(1, 3) - Number(1, 3)).isZero());
    EXPECT_TRUE(Number(1, 0).isNaN());
    EXPECT_TRUE((Number(1, 0) + 1).isNaN());
    EXPECT_FALSE(Number(1, 0) == Number(1, 0));
}

TEST(RationalNumber, RoundsDecimalsAndFractionsAlike) {
    struct Case {
        Number value;
        /// In hundredths, in the order of the rounding codes.
        std::array<int, 5> expected;
    };
    // Reading the columns from code 0: to nearest with halves away from zero, away from zero,
    // towards zero, up, down. 0,025 shows the half going to 3 hundredths, and -1,001 separates up
    // (-100) from towards zero's mirror, down (-101).
    const std::vector<Case> cases = {
        {Number("1,001"), {100, 101, 100, 101, 100}}, {Number("-1,001"), {-100, -101, -100, -100, -101}},
        {Number("0,025"), {3, 3, 2, 3, 2}},           {Number("-0,005"), {-1, -1, 0, 0, -1}},
        {Number("1,5"), {150, 150, 150, 150, 150}},   {Number(2, 3), {67, 67, 66, 67, 66}},
        {Number(-1, 3), {-33, -34, -33, -33, -34}}};
    for (const Case& row : cases) {
        for (std::size_t code = 0; code < row.expected.size(); ++code) {
            EXPECT_TRUE(row.value.round(2, static_cast<Rounding>(code)) == Number(row.expected[code], 100))
                << "expected " << row.expected[code] << " for code " << code;
        }
    }
    // Codes 0 to 4 exist; a value cast from outside them must be refused.
    EXPECT_THROW(Number(1).round(2, static_cast<Rounding>(5)), std::runtime_error);
}

TEST(RationalNumber, GetIntTruncatesAndSaturates) {
    EXPECT_EQ(Number("-2,9").getInt(), -2);
    EXPECT_EQ(Number(29, 3).getInt(), 9);
    // Values beyond int stop at its nearest limit instead of wrapping, below as well as above.
    EXPECT_EQ(tenToThe(50).getInt(), 2147483647);
    EXPECT_EQ(Number(-2147483649).getInt(), -2147483648);
    EXPECT_THROW(Number(1, 0).getInt(), DivisionByZero);
}

}  // namespace
}  // namespace vestrarules_54_0
