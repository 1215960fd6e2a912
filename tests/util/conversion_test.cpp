/*
 * Checks conversions between texts and integers, flags and floating-point numbers. The strict
 * readers throw boost::bad_lexical_cast, while the variants with a default return it instead.
 * Results must not depend on the global locale, which the last test replaces for a while.
 */
#include "util/conversion.h"

#include <limits>
#include <locale>

#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(Conversion, ReadsWholeIntegersWithinTheirType) {
    EXPECT_EQ(toInt("042"), 42);
    EXPECT_EQ(toInt("+42"), 42);
    EXPECT_EQ(toLong("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toLongLong("2147483648"), 2147483648);
    // The first text is one above the 32-bit maximum, so toLongOrDefault must refuse it even where
    // long has 64 bits.
    for (const char* text : {"2147483648", "", "-", "+", "+-1", "++1", " 1", "1 ", "1,0", "1.0", "1e3"}) {
        EXPECT_THROW((void)toInt(text), boost::bad_lexical_cast) << text;
        EXPECT_EQ(toLongOrDefault(text, 5), 5) << text;
    }
    EXPECT_EQ(toUnsignedInt("+4294967295"), 4294967295U);
    for (const char* text : {"4294967296", "-0", " -1", " 1"}) {
        EXPECT_THROW((void)toUnsignedLong(text), boost::bad_lexical_cast) << text;
    }
}

TEST(Conversion, ReadsFlagsInAnyCase) {
    for (const char* text : {"Yes", "JA", "1", "ok", "true"}) {
        EXPECT_TRUE(toBool(text)) << text;
    }
    // The default is true, so a false result proves that the text was understood.
    for (const char* text : {"Nein", "FALSE", "0", "no"}) {
        EXPECT_FALSE(toBoolOrDefault(text, true)) << text;
    }
    for (const char* text : {"", "2", "y", "true "}) {
        EXPECT_THROW((void)toBool(text), boost::bad_lexical_cast) << text;
    }
}

TEST(Conversion, ReadsGermanAndEnglishDecimals) {
    EXPECT_EQ(toDouble(" -,5"), -0.5);
    EXPECT_EQ(toDouble("1234.5"), 1234.5);
    EXPECT_EQ(toFloat("+ 1,5e2"), 150);
    // Either separator may appear once as the decimal sign; together they are refused, so there is
    // no thousands grouping.
    for (const char* text : {"1.2.3", "1.000,5", "12a", "inf", "1e999"}) {
        EXPECT_THROW((void)toDouble(text), boost::bad_lexical_cast) << text;
    }
    // The largest float is about 3.4e38, so this overflows and gives the default.
    EXPECT_EQ(toFloatOrDefault("1e39", 7), 7);
}

TEST(Conversion, WritesNumbers) {
    EXPECT_EQ(toString(-5), "-5");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(0.1), "0,1");
    // Doubles are written with 13 significant digits here, floats with four.
    EXPECT_EQ(toString(-2.0 / 3), "-0,6666666666667");
    EXPECT_EQ(toString(123456.0F), "1,235e+05");
    EXPECT_EQ(toHexString(std::uint8_t{0x0A}, true), "0A");
    EXPECT_EQ(toHexString(std::uint32_t{255}, false), "000000ff");
    EXPECT_EQ(toHexString(~std::uint64_t{1}, true), "FFFFFFFFFFFFFFFE");
    EXPECT_EQ(toHexString(0xABULL, false), "00000000000000ab");
    // An unsigned long is padded to eight digits, and the larger value below takes the nine it
    // needs.
    EXPECT_EQ(toHexString(255UL, false), "000000ff");
    EXPECT_EQ(toHexString(0x1'0000'00ABUL, true), "1000000AB");
}

TEST(Conversion, IgnoresTheGlobalLocale) {
    struct GermanNumbers : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes ownership of the facet and deletes it, so no delete is needed here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    EXPECT_EQ(toString(1000), "1000");
    EXPECT_EQ(toIntOrDefault("1.000", -1), -1);
    EXPECT_EQ(toDoubleOrDefault("1.500", -1), 1.5);
    // The global locale is shared by the whole process, so later tests would inherit the German
    // one. The checks above use EXPECT, which lets a failure still reach this line.
    std::locale::global(previous);
}

}  // namespace
}  // namespace tesk::util
