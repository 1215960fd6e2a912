/*
 * Checks the verifiers for Land codes, tax office numbers and criminal file numbers, first with
 * the fake definitions and then with none.
 */
#include "rulesruntime/formal/verifiers/tax_office_verifiers.h"

#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"
#include "tests/rulesruntime/formal/verifiers/fake_defdaten.h"

namespace vestrarules_54_0 {
namespace {

TEST(TaxOfficeVerifiers, AskTheDefinitions) {
    const FakeDefdaten defdaten;
    expectAnswers("Laenderkuerzel", {{0, {"BY"}}, {801, {"XX", ""}}}, &defdaten);
    // +181 has four characters and would parse as a number, so the verifier must insist on digits.
    expectAnswers("Bundesfinanzamtsnummer", {{0, {"9181"}}, {201, {"123", "+181", "91810"}}, {202, {"9981"}}},
                  &defdaten);
    expectAnswers("StrafAktenzeichen",
                  {{0, {"9178D810072402046", "1142D712025272918", "2652D978074968740"}},
                   {1801, {"9178d810072402046", "9178D81007240204", "9178D", ""}},
                   {1802, {"9178D810072402047"}},
                   {1803, {"1234D567812345672"}}},
                  &defdaten);
}

// The check digit needs no definitions, so a wrong one still gives 1802. The unknown office 1234,
// which gives 1803 with definitions, passes here.
TEST(TaxOfficeVerifiers, WithoutDefinitionsOnlyAFileNumberCanFail) {
    expectAnswers("Laenderkuerzel", {{0, {"XX"}}});
    expectAnswers("Bundesfinanzamtsnummer", {{0, {"abc"}}});
    expectAnswers("StrafAktenzeichen", {{0, {"1234D567812345672"}}, {1802, {"1234D567812345673"}}});
}

}  // namespace
}  // namespace vestrarules_54_0
