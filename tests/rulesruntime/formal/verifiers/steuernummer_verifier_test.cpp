/*
 * Tests the tax-number verifier: its answers for form, office, district, excluded patterns and
 * check digit, and its conversion between the presented and the stored number. The definitions
 * come from the fixture, and several tests change them before validating. A bad number yields an
 * id or a message, whereas unusable definitions throw.
 */
#include "rulesruntime/formal/verifiers/steuernummer_verifier.h"

#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"
#include "tests/rulesruntime/formal/verifiers/fake_defdaten.h"

namespace vestrarules_54_0 {
namespace {

class SteuernummerTest : public testing::Test {
protected:
    FakeDefdaten defdaten;
    const SteuernummerVerifier verifier{};
};

// 9181081508155 reads as office 9181, a fixed 0, district 815, number 0815 and check digit 5. The
// factors of Land 91 give the sum 138, which leaves 6 modulo 11, and 11 - 6 = 5.
TEST_F(SteuernummerTest, ChecksFormOfficeDistrictAndTheLandsCheckDigit) {
    expectAnswers("Steuernummer",
                  {{0, {"9181081508155", "2687017976693", "2732000914623", "5130000046032"}},
                   {1001, {"9181181508155", "918108150815", "181/815/08155", ""}},
                   {1002, {"9981081508155"}},
                   {1003, {"9181000008155", "5130000006032"}},
                   {1005, {"9181081508156", "2687017976694", "2732000914624", "5130000046033"}},
                   // The remainder 1 would need the check digit 10.
                   {1005, {"9181081508180", "9181081508181"}}},
                  &defdaten);
    // Without definitions only the form is checked: Land 99 passes, but a fifth digit other than 0
    // still fails.
    expectAnswers("Steuernummer", {{0, {"9900000000000"}}, {1001, {"9900100000000"}}});
}

// The pattern 9135 fits the start of 9135068289360 but not all of it, so that number passes; the
// second pattern covers all 13 digits of the other.
TEST_F(SteuernummerTest, ANegativePatternMustMatchTheWholeNumber) {
    defdaten.laender[91].negativePatterns = {"9135", "91810815[0-9]*"};
    expectAnswers("Steuernummer", {{0, {"9135068289360"}}, {1004, {"9181081508155"}}}, &defdaten);
}

TEST_F(SteuernummerTest, AnUnknownProcedureAcceptsNothing) {
    // Differs from the known name only in the case of one letter, so names must match exactly.
    defdaten.laender[91].procedure = "11er-verfahren";
    expectAnswers("Steuernummer", {{1005, {"9181081508155"}}}, &defdaten);
}

TEST_F(SteuernummerTest, MalformedDefinitionsThrow) {
    defdaten.laender[91].negativePatterns = {"("};
    EXPECT_THAT([&] { verifier.validate("9181081508155", &defdaten); },
                testing::ThrowsMessage<std::runtime_error>("Das Negativmuster \"(\" hat eine ungueltige Syntax."));
    // The faults pile up in the same definitions. Eleven factors instead of twelve already throw
    // for Land 27.
    defdaten.laender[27].factors.pop_back();
    EXPECT_THROW(verifier.validate("2732000914623", &defdaten), std::runtime_error);
    defdaten.laender[26].factors[2] = -1;
    EXPECT_THROW(verifier.validate("2687017976693", &defdaten), std::domain_error);
    // The factor of -1 is still in place, yet the error is now a runtime_error, so the list
    // lengths are checked before the factor values.
    defdaten.laender[26].summands.push_back(0);
    EXPECT_THROW(verifier.validate("2687017976693", &defdaten), std::runtime_error);
}

// The presented text ends in @ and the Land number. 181/815/08155@91 gains the leading 9 and the
// fixed 0; for Land 26 the presentation prefix 0 is dropped, so 087 is stored as 87.
TEST_F(SteuernummerTest, ConvertsBothWays) {
    for (const auto& [presented, internal] : {std::pair{"181/815/08155@91", "9181081508155"},
                                              {"087/179/76693@26", "2687017976693"},
                                              {"130/0004/6032@51", "5130000046032"}}) {
        EXPECT_THAT(verifier.convertToInternal(presented, &defdaten), testing::FieldsAre(internal, ""));
        EXPECT_THAT(verifier.convertToPresentation(internal, &defdaten), testing::FieldsAre(presented, ""));
    }
}

// Separators are required here: the right digits without slashes are refused. The text comes back
// unchanged, with the field name still a placeholder in the message.
TEST_F(SteuernummerTest, AFailedConversionKeepsTheText) {
    for (const char* text :
         {"181/815/08155@9", "181/815/08155@", "181/815/08155@99", "281/815/08155@91", "18181508155@91"}) {
        EXPECT_THAT(verifier.convertToInternal(text, &defdaten),
                    testing::FieldsAre(text, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."));
    }
    EXPECT_THAT(verifier.convertToPresentation("9181081508156", &defdaten),
                testing::FieldsAre("9181081508156", "Konvertiere nur gültige Steuernummmern."));
}

// Leaving out the @ altogether throws, while an incomplete or unknown Land after it only yields a
// message.
TEST_F(SteuernummerTest, AConversionNeedsDefinitionsAndALand) {
    EXPECT_THROW(verifier.convertToInternal("181/815/08155", &defdaten), std::runtime_error);
    EXPECT_THROW(verifier.convertToInternal("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertToPresentation("9181081508155", nullptr), std::runtime_error);
}

TEST_F(SteuernummerTest, AFederalNumberBeginsWith91160) {
    expectAnswers("Bundessteuernummer", {{0, {"9116038360251"}}, {301, {"9116038360252", "9181081508155", ""}}},
                  &defdaten);
    // Without definitions no federal number is checked at all, not even its form.
    expectAnswers("Bundessteuernummer", {{0, {"anything"}}});
}

}  // namespace
}  // namespace vestrarules_54_0
