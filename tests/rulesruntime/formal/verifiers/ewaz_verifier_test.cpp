/*
 * Tests the verifier for file numbers of the assessed value: its answers, and its conversion
 * between typed, stored and presented text. The fixture gives each test fresh fake definitions, so
 * a change to them cannot reach another test. Conversions return a pair of text and message, and
 * an empty message marks success.
 */
#include "rulesruntime/formal/verifiers/ewaz_verifier.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"
#include "tests/rulesruntime/formal/verifiers/fake_defdaten.h"

namespace vestrarules_54_0 {
namespace {

class EWAzTest : public testing::Test {
protected:
    FakeDefdaten defdaten;
    const EWAzVerifier verifier{};
};

// The rejected numbers are the accepted ones with the last digit raised by one, so only the check
// digit can cause 1603.
TEST_F(EWAzTest, EachKindOfCheckDigit) {
    expectAnswers(
        "EinheitswertAktenzeichen",
        {{0, {"9139441122434971428", "2611472826761560588", "2329416402656906723", "1197091116573", "517052271478320"}},
         {1603,
          {"9139441122434971429", "2611472826761560589", "2329416402656906724", "1197091116574", "517052271478321"}}},
        &defdaten);
}

TEST_F(EWAzTest, FormOfficeAndMarker) {
    expectAnswers("EinheitswertAktenzeichen",
                  {{1601,
                    {"913944112243497142", "9139141122434971428", "1297091116573", "2188000097784", "2188089997784",
                     "517052272478320", "9", ""}},
                   {1602, {"9101400000000000008"}},
                   {1606, {"9139541122434971428"}}},
                  &defdaten);
    // Land 91 is known to the fake, yet office 9101 gets 1602 until the definitions admit it
    // through isValidEWAzFinanzamt.
    defdaten.furtherEWAzOffice = 9101;
    expectAnswers("EinheitswertAktenzeichen", {{0, {"9101400000000000008"}}}, &defdaten);
    EXPECT_THROW(verifier.validate("1197091116573", nullptr), std::invalid_argument);
}

// The stored form has a fifth digit that the user never types. 139/411/2243/497/142/8@BY becomes
// 9139, then 4, then 41122434971428; BE gets 0 and NW gets 5 in that place. Separators are dropped
// on the way in and not restored, so the presented text is not the typed one.
TEST_F(EWAzTest, ConvertsBothWays) {
    struct Case {
        const char* typed;
        const char* internal;
        const char* presented;
    };
    for (const Case& row : {Case{"139/411/2243/497/142/8@BY", "9139441122434971428", "13941122434971428@BY"},
                            {"11 728-2676.156 058 8@HE", "2611472826761560588", "1172826761560588@HE"},
                            {"97/911/16573@BE", "1197091116573", "9791116573@BE"},
                            {"170/227/1/47832/0@NW", "517052271478320", "1702271478320@NW"}}) {
        EXPECT_THAT(verifier.convertToInternal(row.typed, &defdaten), testing::FieldsAre(row.internal, ""));
        EXPECT_THAT(verifier.convertToPresentation(row.internal, &defdaten), testing::FieldsAre(row.presented, ""));
    }
}

TEST_F(EWAzTest, AFailedConversionKeepsTheText) {
    const std::string message = "Sie haben ein ungültiges Aktenzeichen angegeben.";
    // No Land; one that the host rejects; two separators; an office outside Brandenburg.
    for (const char* text : {"9791116573", "9791116573@", "9791116573@HH", "97//91116573@BE", "14678885054506559@BB"}) {
        EXPECT_THAT(verifier.convertToInternal(text, &defdaten), testing::FieldsAre(text, message));
    }
    // The way back validates first and puts its own sentence before the shared message.
    EXPECT_THAT(verifier.convertToPresentation("1", &defdaten),
                testing::FieldsAre("1", "Konvertiere nur gültige Aktenzeichen. " + message));
}

TEST(ExpandPseudoRegex, RejectsAnUnknownSymbol) {
    EXPECT_THROW(static_cast<void>(expandPseudoRegex("ZZx")), std::domain_error);
}

}  // namespace
}  // namespace vestrarules_54_0
