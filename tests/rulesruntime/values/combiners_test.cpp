/*
 * Operands are added one by one to a combiner, and the result is compared together with its marks
 * for uncertainty. Numbers are written as a value followed by letters, in operands and results
 * alike. The tests show how empty, undetermined and nonexistent operands affect sums, extremes,
 * counts and first values.
 */
#include "rulesruntime/values/combiners.h"

#include <initializer_list>

#include <gtest/gtest.h>

#include "rulesruntime/formal/format_definition_zahl.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0 {
namespace {

using Sum = NumberCombiner::SummeCombiner;
using Max = NumberCombiner::MaxWertCombiner;
using Min = NumberCombiner::MinWertCombiner;
using First = NumberCombiner::FirstValueCombinerNumber;

struct Options {
    const IFormatDefinition* format = nullptr;
    bool fromField = true;
    bool incomplete = false;
};

template <class Combiner>
std::string fold(std::initializer_list<const char*> values, Options options = {}) {
    Combiner combiner;
    for (const char* value : values) {
        // Format and origin are the same for the whole list; an empty list adds nothing and goes
        // straight to the result.
        combiner.add(flagged(value), options.format, options.fromField);
    }
    return describe(combiner.getResult(options.incomplete));
}

template <class Combiner, class Value>
Value foldValues(std::initializer_list<Value> values) {
    Combiner combiner;
    for (const Value& value : values) {
        combiner.add(value, nullptr, true);
    }
    return combiner.getResult(false);
}

TEST(Combiners, AnEmptyFieldLeavesANumberOpenWhereItCouldMoveIt) {
    const FormatDefinitionZahl unsignedFormat(ZahlFormatSatz{.minusErlaubt = false});
    EXPECT_EQ(fold<Sum>({"10", "0", "5"}), "15");
    // A field that allows no minus could only raise the sum, so the result is marked G. Without a
    // format it could move either way and the mark is GS.
    EXPECT_EQ(fold<Sum>({"10", "0 GE", "5"}, {.format = &unsignedFormat}), "15 G");
    EXPECT_EQ(fold<Sum>({"10", "0 GE", "5"}), "15 GS");
    EXPECT_EQ(fold<Sum>({"0 GE"}, {.format = &unsignedFormat}), "0 GS");
    EXPECT_EQ(fold<Sum>({"10"}, {.incomplete = true}), "10 GS");
    // The empty operand does not count as 0, which would exceed -2. It leaves the maximum open
    // upwards, and in the next line the minimum open downwards.
    EXPECT_EQ(fold<Max>({"-3", "0 GSE", "-2"}), "-2 G");
    EXPECT_EQ(fold<Min>({"3", "0 GSE", "4"}), "3 S");
    EXPECT_EQ(fold<First>({"0 GSE", "3", "4"}), "3 S");
    // Once a first value is found, a later empty operand leaves no mark.
    EXPECT_EQ(fold<First>({"3", "0 GSE"}), "3");
    // "1" and "1,00" are the same number, so two different values remain.
    EXPECT_EQ(fold<NumberOfDifferentValuesCombiner<QUORationalNumber>>({"1", "1,00", "0 GE", "2"}), "2 G");
}

TEST(Combiners, AnExtremeDoesNotExistIfAnyOperandDoesNot) {
    EXPECT_EQ(fold<Max>({"0", "0 N"}, {.fromField = false}), "0 N");
    // The mark N survives even though the other operand supplies the smaller value. An empty list,
    // in contrast, yields a plain 0.
    EXPECT_EQ(fold<Min>({"0 N", "-1"}, {.fromField = false}), "-1 N");
    EXPECT_EQ(fold<Max>({}), "0");
}

TEST(Combiners, DatesAndTexts) {
    const QUODate march(boost::posix_time::ptime({2025, 3, 1}));
    const QUODate may(boost::posix_time::ptime({2025, 5, 1}));
    const QUODate& open = QUODate::undeterminedDate;
    EXPECT_TRUE(foldValues<DateCombiner::MaxValueCombiner>({march, may}) == may);
    // An open date is skipped for the value but makes the result undetermined. For the first value
    // this holds only if it comes before the date found.
    EXPECT_TRUE(foldValues<DateCombiner::MinValueCombiner>({may, open, march}) == march.asUndetermined());
    EXPECT_TRUE(foldValues<FirstValueCombinerDate>({may, open, march}) == may);
    EXPECT_TRUE(foldValues<FirstValueCombinerDate>({open, may}) == may.asUndetermined());
    EXPECT_TRUE(foldValues<FirstValueCombinerDateRange>({QUODateRange::notExistentRange, QUODateRange::noRange})
                == QUODateRange::notExistentRange);
    // An empty text is passed over, so the first value is "a".
    EXPECT_EQ(foldValues<FirstValueCombinerString>({QUOString(""), QUOString("a"), QUOString("b")}).getText(), "a");
}

}  // namespace
}  // namespace vestrarules_54_0
