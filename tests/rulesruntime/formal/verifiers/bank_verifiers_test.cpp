/*
 * Checks the bank code and account number verifiers through the shared answer table, where 0 means
 * accepted and the other ids tell the kinds of fault apart. The two IBAN types differ in how they
 * treat countries without a known layout.
 */
#include "rulesruntime/formal/verifiers/bank_verifiers.h"

#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"

namespace vestrarules_54_0 {
namespace {

TEST(BankVerifiers, Bic) {
    expectAnswers("BIC", {{0, {"ABCDDEFF", "abcdYT2ax01"}},
                          {101, {"ABCDDEFF1", "ABCDDEFF12", "ABC1DEFF", "ABCDDEF-", ""}},
                          {102, {"ABCDdeFF", "ABCDUS33"}}});
}

TEST(BankVerifiers, Iban) {
    expectAnswers("IBAN", {{0, {"DE89370400440532013000", "GB82WEST12345698765432", "FR1420041010050500013m02606"}},
                           {601, {"DE89 370400440532013000", "DE89", "DEXX370400440532013000", ""}},
                           {602, {"de89370400440532013000", "US1212345", "TR330006100519786457841326"}},
                           {603,
                            {"DE68370400440000000000", "DE8937040044053201300", "DE893704004405320130000",
                             "GB82west12345698765432", "VA24ABC"}},
                           {604, {"DE88370400440532013000"}}});
}

// US1212345 gets 602 as a plain IBAN but passes here: moving US12 to the end and writing U as 30
// and S as 28 gives 12345302812, which leaves 1 modulo 97. With the check digits 13 it leaves 2,
// hence 2003.
TEST(BankVerifiers, InternationalIbanOfAnUnknownCountryNeedsOnlyItsCheckDigits) {
    expectAnswers("IBANinternational",
                  {{0, {"FI2112345600000785", "TR330006100519786457841326", "US1212345", "VA24ABC"}},
                   {2001, {"de89370400440532013000"}},
                   {2002, {"DE68370400440000000000", "TR33000610051978645784132"}},
                   {2003, {"US1312345", "FI2212345600000785"}}});
}

// The checksum function must answer false, not throw, for a hyphen or a text too short to
// rearrange.
TEST(BankVerifiers, Mod97FailsOnForeignCharacters) {
    EXPECT_FALSE(checkIbanMod97("DE89-370400440532013000"));
    EXPECT_FALSE(checkIbanMod97("1"));
}

}  // namespace
}  // namespace vestrarules_54_0
