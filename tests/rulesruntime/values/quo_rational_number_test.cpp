/*
 * Checks how numbers carry their flags through arithmetic, maximum, minimum, absolute value and
 * rounding, how relations treat them, and how a number is built from a text field and its format.
 * Operands are written as texts, and results are compared as texts through `describe`, so a wrong
 * flag shows as plainly as a wrong value. The order of the flags in the expected texts is N, G, S,
 * E.
 */
#include "rulesruntime/values/quo_rational_number.h"

#include <vector>

#include <gtest/gtest.h>

#include "rulesruntime/formal/format_definition_zahl.h"
#include "rulesruntime/values/quo_string.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0 {
namespace {

using Number = QUORationalNumber;

TEST(QUORationalNumber, OperationsCarryTheFlags) {
    struct Case {
        const char* a;
        // A pointer to member lets the operators, maxWith and minWith share one table.
        Number (Number::*operation)(const Number&) const;
        const char* b;
        const char* expected;
    };
    // Subtracting or multiplying by a negative swaps G and S: 5 - "0 GE" is "5 S". E survives when
    // both operands are empty and goes when one has a value. An exact zero factor removes the
    // deviation. 6 / "3 S" is open in both directions because the divisor may fall past zero and
    // change sign. For the maximum, the exact operand is a floor: "1 GS" against 2 cannot drop
    // below 2, but may exceed it.
    const std::vector<Case> cases = {
        {"0 GSE", &Number::operator+, "5", "5 GS"}, {"0 GE", &Number::operator+, "0 NE", "0 NGE"},
        {"5", &Number::operator-, "0 GE", "5 S"},   {"5 G", &Number::operator-, "2 S", "3 G"},
        {"0 GE", &Number::operator*, "3", "0 G"},   {"0 GE", &Number::operator*, "-3", "0 S"},
        {"0 GS", &Number::operator*, "0", "0"},     {"0 S", &Number::operator*, "0 S", "0 G"},
        {"-2", &Number::operator*, "3 G", "-6 S"},  {"6", &Number::operator/, "3 G", "2 S"},
        {"6", &Number::operator/, "3 S", "2 GS"},   {"6", &Number::operator/, "-3 S", "-2 G"},
        {"6 N", &Number::operator/, "0 G", "NaN"},  {"NaN", &Number::operator+, "0 NGSE", "NaN"},
        {"1 GS", &Number::maxWith, "2", "2 G"},     {"2 S", &Number::maxWith, "2", "2"},
        {"3 S", &Number::maxWith, "2 N", "3 NS"},   {"1", &Number::maxWith, "NaN", "NaN"},
        {"1", &Number::minWith, "2 GS", "1 S"},     {"2 G", &Number::minWith, "2 G", "2 G"},
        {"3", &Number::minWith, "2 G", "2 G"},      {"NaN", &Number::minWith, "1", "NaN"}};
    for (const Case& row : cases) {
        EXPECT_EQ(describe((flagged(row.a).*row.operation)(flagged(row.b))), row.expected) << row.a << ", " << row.b;
    }
    // From -4 upwards the magnitude first shrinks and, beyond 4, grows, so one flag becomes two.
    EXPECT_EQ(describe(flagged("-4 G").abs()), "4 GS");
    EXPECT_EQ(describe(flagged("0 SE").abs()), "0 GE");
    EXPECT_EQ(describe(Number::emptyNumber.roundTo(2, Rounding::Ceiling)), "0 GS");
}

TEST(QUORationalNumber, RelationsIgnoreFlagsAndFailForNaN) {
    EXPECT_TRUE(Number::emptyNumber == Number::notExistentNumber);
    EXPECT_TRUE(flagged("1 G") != flagged("2"));
    // Differs from IEEE floating point, where NaN != x is true: here every relation tested with
    // NaN is false.
    EXPECT_FALSE(Number::nanNumber != flagged("2"));
    EXPECT_FALSE(Number::nanNumber >= flagged("2"));
}

TEST(QUORationalNumber, AnEmptyFieldMayBeNegativeOnlyIfItsFormatAllows) {
    const FormatDefinitionZahl unsignedFormat(ZahlFormatSatz{.minusErlaubt = false});
    const FormatDefinitionZahl signedFormat(ZahlFormatSatz{.minusErlaubt = true});
    EXPECT_EQ(describe(Number(QUOString::undeterminedString, &unsignedFormat)), "0 GE");
    EXPECT_EQ(describe(Number(QUOString::undeterminedString, &signedFormat)), "0 GSE");
    // Without a format nothing rules out a minus sign, so the result is the same as for the signed
    // format.
    EXPECT_EQ(describe(Number(QUOString::undeterminedString, nullptr)), "0 GSE");
    EXPECT_EQ(describe(Number(QUOString::notExistentString, &signedFormat)), "0 NE");
    EXPECT_EQ(describe(Number(QUOString("12,00"), &signedFormat)), "12");
}

}  // namespace
}  // namespace vestrarules_54_0
