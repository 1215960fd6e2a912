/*
 * Checks the personal tax number and the economic number, the latter with and without its
 * five-digit suffix.
 */
#include "rulesruntime/formal/verifiers/id_nr_verifiers.h"

#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"

namespace vestrarules_54_0 {
namespace {

TEST(IdNrVerifiers, TaxIdentificationNumber) {
    // The number 08433173652 has the right check digit, 2, so its leading zero alone causes 705.
    expectAnswers("IDNr", {{0, {"86095742719", "65929970489"}},
                           {703, {"8609574271", ""}},
                           {701, {"8609574271A"}},
                           // No digit repeated; one four times; two twice; one three times in a row.
                           {702, {"12345678903", "12131415678", "11223456789", "11123456789"}},
                           {704, {"86095742718"}},
                           {705, {"08433173652"}}});
}

TEST(IdNrVerifiers, EconomicNumberMayBeginWithZero) {
    expectAnswers(
        "WirtschaftsIdentifikationsnummer",
        {{0, {"DE123456788", "DE012345679"}}, {1701, {"de123456788", "DE12345678", "D"}}, {1702, {"DE123456789"}}});
    // The suffix runs from 00001 to 99999. A suffix of 00000 is a fault of form, 1901, while a
    // wrong check digit before a good suffix gives 1902.
    expectAnswers("WirtschaftsIdentifikationsnummerU",
                  {{0, {"DE123456788-00001", "DE012345679-99999"}},
                   {1901, {"DE123456788-00000", "DE123456788-0001", "DE123456788", "-"}},
                   {1902, {"DE123456789-00001"}}});
}

}  // namespace
}  // namespace vestrarules_54_0
