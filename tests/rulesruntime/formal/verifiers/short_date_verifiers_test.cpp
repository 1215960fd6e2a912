/*
 * Checks the two short date types, which answer 401 for each fault, including signs, missing zeros
 * and a trailing line break.
 */
#include "rulesruntime/formal/verifiers/short_date_verifiers.h"

#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"

namespace vestrarules_54_0 {
namespace {

TEST(ShortDateVerifiers, MonthAndYear) {
    expectAnswers("DATUM_MMJJ",
                  {{0, {"12.99", "01.00"}}, {401, {"00.25", "13.25", "1.25", "+1.25", "12-25", "12.99\n", ""}}});
}

// 29.02.00 passes, so the year 00 must count as a leap year, as 2000 was and 1900 was not.
TEST(ShortDateVerifiers, TheDayMustExistInItsMonth) {
    expectAnswers(
        "DATUM_TTMMJJ",
        {{0, {"29.02.24", "29.02.00", "31.05.24"}},
         {401, {"29.02.23", "30.02.24", "31.04.24", "32.01.24", "00.01.24", "01.13.24", "01.01.2024", "01.", ""}}});
}

}  // namespace
}  // namespace vestrarules_54_0
