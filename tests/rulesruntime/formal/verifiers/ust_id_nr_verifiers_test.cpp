/*
 * Tests the VAT number verifiers, country by country, through the shared answer table. General
 * faults of form and length have ids of their own, and whatever fails a country's own rules gets
 * 905. Valid samples are also altered to show that the check digits are really computed.
 */
#include "rulesruntime/formal/verifiers/ust_id_nr_verifiers.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"

namespace vestrarules_54_0 {
namespace {

// DE has its own length fault, which wins over the general one: DE alone gives 902, not 903.
// Otherwise 6 characters are too few and 15 too many. Greek numbers begin with EL, so GR is
// refused.
TEST(UStIdNrVerifiers, FormAndLength) {
    expectAnswers("UStIdNr", {{901, {"de123456788", "DE 123456788", "D", ""}},
                              {902, {"DE12345678", "DE"}},
                              {903, {"AT1234"}},
                              {904, {"AT1234567890123"}},
                              {905, {"ATU1234", "DE012345679", "US123456", "GR094259216", "SE1234567897+1"}}});
    expectAnswers(
        "deutscheUStIdNr",
        {{0, {"123456788"}}, {1101, {"23456789"}}, {1102, {"012345679", "12345678x"}}, {1103, {"123456789"}}});
}

TEST(UStIdNrVerifiers, EveryKindOfNumberPassesAndFailsWithItsLastCharacterChanged) {
    for (const std::string valid :
         {"ATU13585627",   "BE0403019261",   "BG175074752",    "BG7523169263",   "BG9999591003",   "BG9999602352",
          "CY10259033P",   "CZ25123891",     "CZ640903926",    "CZ7103192745",   "DE136695976",    "DK13585628",
          "EE100931558",   "EL094259216",    "ESB58378431",    "ESQ2826000H",    "ES54362315K",    "ESX2482300W",
          "ESY8556929T",   "FI20774740",     "FR40303265045",  "FRK7399859412",  "FR4Z123456782",  "GB980780684",
          "GB574208089",   "XI980780684",    "HR33392005961",  "HU12892312",     "IE6433435F",     "IE6433435OA",
          "IE8D79739I",    "IT00743110157",  "LT119511515",    "LT100001919017", "LT100004801610", "LU15027442",
          "LV40003521600", "MT11679112",     "NL002455799B11", "PL8567346215",   "PT501964843",    "RO18547290",
          "RO37077",       "SE123456789701", "SI50223054",     "SK2022749619"}) {
        // Two faults are made from each sample: DE136695976 becomes DE136695977 and DE1x6695976.
        // Both keep the length, so the answer must be 905 and not a length fault.
        std::string changed = valid;
        changed.back() = valid.back() == '9' ? '0' : static_cast<char>(valid.back() + 1);
        // The table holds views of temporary strings, which live until this call ends; a table
        // kept in a variable would dangle.
        expectAnswers("UStIdNr", {{0, {valid}}, {905, {changed, valid.substr(0, 3) + "x" + valid.substr(4)}}});
    }
}

TEST(UStIdNrVerifiers, ARightCheckDigitDoesNotSaveANumberOutsideItsRange) {
    expectAnswers("UStIdNr", {{905,
                               {"IT73793701019", "SK2057002629", "GB058199337", "GB059502803", "GB958304991",
                                "GB980780684000", "GB000000000", "CZ5301013124"}}});
}

// GD numbers end at 499 and HA numbers begin at 500. LV16117519997 starts with a real date, 16
// November, whereas LV31117519997 would mean 31 November.
TEST(UStIdNrVerifiers, KindsWithoutACheckDigit) {
    expectAnswers("UStIdNr", {{0, {"GBGD499", "GBHA500", "GBHA999", "GB980780684001", "CZ395601439", "LV16117519997"}},
                              {905, {"GBGD500", "GBHA499", "CZ545601439", "CZ391301439", "LV31117519997"}}});
}

// For LT102689812 the first sum is 189, which leaves 2, the check digit; the second sum would
// leave 8, so the number ending in 8 must fail. LT100004801610 has the first sum 98, which leaves
// 10, so the second decides: 131 leaves 10 again, and that counts as 0.
TEST(UStIdNrVerifiers, LithuaniaUsesItsSecondSumOnlyAfterARemainderOfTen) {
    expectAnswers("UStIdNr", {{0, {"LT102689812", "LT100004801610"}}, {905, {"LT102689818"}}});
}

// NL004495445B01 also meets the older test: its weighted sum 137 leaves 5 modulo 11, its ninth
// digit. A number holding * cannot be summed that way.
TEST(UStIdNrVerifiers, DutchNumbersWithSymbolsPassOnlyModulo97) {
    expectAnswers("UStIdNr", {{0, {"NL004495445B01", "NL1234*7438B11"}},
                              {905, {"NL004495445B+1", "NL004495445B00", "NL004495445b01", "NL331144180B99"}}});
}

}  // namespace
}  // namespace vestrarules_54_0
