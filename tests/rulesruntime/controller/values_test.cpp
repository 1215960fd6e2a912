/*
 * Checks comparisons, rounding, parts of texts and the reading of fields, above all for values
 * that are open, empty or rejected. Operations on values are static and take literals, while those
 * on fields run on a controller over entries stored in a Validation. Fractional numbers are shown
 * in hundredths and texts in quotes, followed by flags: G or S for may be greater or smaller, U
 * for undetermined, N for not existent and E for empty.
 */
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"
#include "tests/rulesruntime/values/flagged_date.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0::ledger {
namespace {

using enum RuleResult;
using enum Vergleichsoperator;
using R = RuntimeController;

/// In hundredths, for numbers with two decimal places.
std::string cents(const QUORationalNumber& number) {
    // NaN has no value that could be multiplied, so it is answered before the scaling.
    if (number.isNaN()) {
        return "NaN";
    }
    // Scaling by 100 turns 2,5 into the whole number 250. The flags are handed over one by one, as
    // the bare product of the values carries none.
    return describe(QUORationalNumber(number.getValue() * RationalNumber("100"), number.isNotExistent(),
                                      number.mayBeGreater(), number.mayBeSmaller(), !number.hasValue()));
}

// The flags stand outside the quotes, so an empty text still shows as '' and cannot be confused
// with them.
std::string describe(const QUOString& text) {
    return "'" + text.getText() + "'" + flagsOf(text);
}

TEST(Values, ComparisonsAnswerInThreeValues) {
    const QUODate first = at({2025, 1, 1});
    const QUODate second = at({2025, 2, 1});
    const QUODateRange period(first.getValue(), second.getValue());
    const QUOString a("a");
    const QUOString b("b");
    // The answers are worked out while the table is built. 5 G is less than 6 now but may grow
    // past it, hence Undetermined. For an undetermined date a comparison that holds is open, while
    // one that fails is False. An undetermined string gives False for Equal and NotEqual alike,
    // and NotEqual is also False for NaN or a value that does not exist, so it must not be read as
    // the negation of Equal.
    const std::vector<std::tuple<std::string_view, RuleResult, RuleResult>> cases = {
        {"number greater", R::compareNumber(Greater, flagged("5"), flagged("3")), True},
        {"number less, may be greater", R::compareNumber(Less, flagged("5 G"), flagged("6")), Undetermined},
        {"number not existent", R::compareNumber(Equal, flagged("0 N"), flagged("0")), False},
        {"number NaN", R::compareNumber(NotEqual, flagged("NaN"), flagged("1")), False},
        {"date undetermined, holds", R::compareDate(Less, first.asUndetermined(), second), Undetermined},
        {"date undetermined, fails", R::compareDate(Greater, first.asUndetermined(), second), False},
        {"date equal", R::compareDate(GreaterOrEqual, first, first), True},
        {"date not existent", R::compareDate(LessOrEqual, first, QUODate::notExistentDate), False},
        {"date without value", R::compareDate(NotEqual, first, QUODate::noDate), False},
        {"range equal", R::compareDateRange(Equal, period, period), True},
        {"range undetermined", R::compareDateRange(Equal, period.asUndetermined(), period), Undetermined},
        {"range not existent", R::compareDateRange(NotEqual, period, QUODateRange::notExistentRange), False},
        {"string equal", R::compareString(Equal, a, a), True},
        {"string unequal", R::compareString(NotEqual, a, b), True},
        {"string undetermined, equal", R::compareString(Equal, QUOString::undeterminedString, a), False},
        {"string undetermined, unequal", R::compareString(NotEqual, a, QUOString::undeterminedString), False},
        {"string not existent", R::compareString(NotEqual, QUOString::notExistentString, a), False},
        {"string with text", R::compareStringWithText(Equal, a, "a"), True},
        {"undetermined string with text", R::compareStringWithText(NotEqual, QUOString::undeterminedString, "a"),
         False},
        {"text with string", R::compareTextWithString(NotEqual, "b", a), True},
        {"pattern matches", R::matchesPattern(Equal, QUOString("12345"), "[0-9]{5}"), True},
        {"pattern matches, mismatch asked", R::matchesPattern(DoesNotMatch, QUOString("12345"), "[0-9]{5}"), False},
        {"pattern does not match", R::matchesPattern(DoesNotMatch, QUOString("12a45"), "[0-9]{5}"), True},
        {"pattern, no value", R::matchesPattern(DoesNotMatch, QUOString::undeterminedString, "[0-9]{5}"), False},
    };
    for (const auto& [name, answer, expected] : cases) {
        EXPECT_EQ(answer, expected) << name;
    }
}

TEST(Values, RoundingKeepsTheFlagsButNotEmptiness) {
    Validation{{{"/Main/Total 1 1", "-2,55"}, {"/Main/Row/Amount 1 1 1", "2,55"}}}.run([](auto& controller) {
        const FieldRef total = ref("Total@-2@1@1");
        // Halves move away from zero: -2,5 becomes -3. Up and down follow the number line, not the
        // magnitude, so up takes -2,5 to -2 and down takes it to -3. N, G and S survive rounding
        // but E is dropped, as 2,5 NGSE shows. An empty Amount gives G alone, an empty Total GS,
        // since the latter may be negative.
        const std::vector<std::tuple<std::string_view, QUORationalNumber, std::string_view>> cases = {
            {"round half away", R::round(flagged("2,45"), 1), "250"},
            {"round negative half", R::round(flagged("-2,5"), 0), "-300"},
            {"up", R::roundUp(flagged("2,41"), 1), "250"},
            {"up negative", R::roundUp(flagged("-2,5"), 0), "-200"},
            {"down", R::roundDown(flagged("2,49"), 1), "240"},
            {"down negative", R::roundDown(flagged("-2,5"), 0), "-300"},
            {"up with flags", R::roundUp(flagged("2,5 NGSE"), 0), "300 NGS"},
            {"down NaN", R::roundDown(flagged("NaN"), 2), "NaN"},
            {"absolute", R::absolute(flagged("-3,5")), "350"},
            {"field", controller.roundField({}, total, 1), "-260"},
            {"field up", controller.roundUpField({}, total, 1), "-250"},
            {"field down", controller.roundDownField({}, total, 1), "-260"},
            {"field absolute", controller.absoluteOfField({}, total), "255"},
            {"field up, empty", controller.roundUpField({}, ref("Amount@-2@1@2@1"), 0), "0 G"},
            {"field down, empty, may be negative", controller.roundDownField({}, ref("Total@-2@2@1"), 0), "0 GS"},
        };
        for (const auto& [name, number, expected] : cases) {
            EXPECT_EQ(cents(number), expected) << name;
        }
    });
}

TEST(Values, PartsOfATextCountCodePoints) {
    struct Case {
        std::string_view reference;
        std::size_t from;
        // Index just after the last code point taken, counted from zero: 1 to 4 of Grüße gives
        // rüß. If it lies beyond the length, the result is empty and not cut short, as 2 to 6 of
        // 12a4 shows.
        std::size_t to;
        std::string_view length;
        std::string_view substring;
        std::string_view number;
    };
    // Grüße has 5 code points but 7 bytes in UTF-8, so counting bytes would give another length
    // and could split a letter. A part with a letter in it, such as 12a4, gives the number 0, and
    // 0042 loses its leading zeros. An empty field yields open results, a rejected one void
    // results.
    const std::vector<Case> cases = {
        {"Label@-2@1@1@1", 0, 2, "4", "'12'", "12"},   {"Label@-2@1@1@1", 0, 4, "4", "'12a4'", "0"},
        {"Label@-2@1@1@1", 2, 6, "4", "''", "0"},      {"Label@-2@1@2@1", 1, 4, "5", "'rüß'", "0"},
        {"Label@-2@1@3@1", 0, 4, "4", "'0042'", "42"}, {"Label@-2@1@4@1", 0, 2, "0 G", "'' U", "0 G"},
        {"Total@-2@1@1", 0, 1, "0 N", "'' N", "0 N"},
    };
    Validation{{{"/Main/Row/Label 1 1 1", "12a4"},
                {"/Main/Row/Label 1 2 1", "Grüße"},
                {"/Main/Row/Label 1 3 1", "0042"},
                {"/Main/Total 1 1", "x"}}}
        .run([&](auto& controller) {
            for (const Case& row : cases) {
                SCOPED_TRACE(std::string(row.reference) + " " + std::to_string(row.from) + "-"
                             + std::to_string(row.to));
                const FieldRef reference = ref(row.reference);
                // getLength takes a reference with an iteration state, while the substring methods
                // expect an identifier built from both.
                const RtInternalIdentifier identifier = createIdentifier(reference, {});
                EXPECT_EQ(describe(controller.getLength({}, reference)), row.length);
                EXPECT_EQ(describe(controller.substring(identifier, row.from, row.to)), row.substring);
                EXPECT_EQ(describe(controller.substringAsNumber(identifier, row.from, row.to)), row.number);
            }
        });
}

TEST(Values, AValueIsGivenEmptyOrNeither) {
    const QUOString text = R::makeString("a");
    const QUOString emptyText = R::makeString("");
    // This date has a value but is not final, so it is neither given nor empty; an undetermined
    // string may still turn out empty and gets Undetermined there.
    const QUODate undeterminedDate = at({2025, 1, 1}).asUndetermined();
    // The table holds references, which keeps the dynamic types of the values but needs the
    // objects to outlive it; temporaries in place of the named variables above would dangle.
    const std::vector<std::tuple<std::string_view, const QUOValue&, RuleResult, RuleResult>> cases = {
        {"text", text, True, False},
        {"empty text", emptyText, False, True},
        {"undetermined", QUOString::undeterminedString, False, Undetermined},
        {"not existent", QUOString::notExistentString, False, False},
        {"undetermined date", undeterminedDate, False, False},
    };
    for (const auto& [name, value, given, empty] : cases) {
        EXPECT_EQ(R::isGivenValue(value), given) << name;
        EXPECT_EQ(R::isEmptyValue(value), empty) << name;
    }
}

TEST(Values, AFieldReadsAsTextAndAsNumber) {
    struct Case {
        std::string_view reference;
        std::string_view text;
        std::string_view cents;
    };
    // An empty Amount reads as 0 with G, an empty Total also with S because it may be negative,
    // and a rejected Price with N. E is set in these three cases, so their zero can be told from
    // an entered one.
    const std::vector<Case> cases = {
        {"Amount@-2@1@1@1", "'2,55'", "255"}, {"Total@-2@1@1", "'-1,50'", "-150"}, {"Amount@-2@1@2@1", "'' U", "0 GE"},
        {"Total@-2@2@1", "'' U", "0 GSE"},    {"Price@-2@1@1@1", "'' N", "0 NE"},
    };
    Validation{{{"/Main/Row/Amount 1 1 1", "2,55"}, {"/Main/Total 1 1", "-1,50"}, {"/Main/Row/Price 1 1 1", "x"}}}.run(
        [&](auto& controller) {
            for (const Case& row : cases) {
                SCOPED_TRACE(row.reference);
                const FieldRef reference = ref(row.reference);
                EXPECT_EQ(describe(controller.getString({}, reference)), row.text);
                EXPECT_EQ(cents(controller.getNumber({}, reference)), row.cents);
                // Reading through a ready identifier has to agree with reading by state and
                // reference.
                EXPECT_EQ(cents(controller.getNumber(createIdentifier(reference, {}))), row.cents);
            }
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
