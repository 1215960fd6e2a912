/*
 * Checks which office numbers and Länder are known and how a tax number of 13 digits is printed in
 * the style of its Land.
 */
#include "host/tax_office_data.h"

#include <gtest/gtest.h>

namespace tesk::host {
namespace {

TEST(TaxOfficeData, KnowsOfficesByTheirLand) {
    const TaxOfficeData data;
    // An office number has four digits, and its first two must belong to a Land. 2500 has the
    // right length but fails because 25 belongs to none.
    for (const int office : {1000, 5399, 9181}) {
        EXPECT_TRUE(data.isValidBufaNr(office)) << office;
    }
    for (const int office : {0, 91, 918, 2500, 91810, -9181}) {
        EXPECT_FALSE(data.isValidBufaNr(office)) << office;
    }
    EXPECT_EQ(data.getLandeskuerzel(92), "BY");
    EXPECT_EQ(data.getLandeskuerzel(25), "");
    EXPECT_FALSE(data.isValidLandeskuerzel(""));
    EXPECT_EQ(data.getSteuernummerFormat(25), nullptr);
}

TEST(TaxOfficeData, PrintsATaxNumberAsItsLandDoes) {
    const TaxOfficeData data;
    // The fifth digit, 0, is dropped in each style. 9181 prints as 181, 2893 as 93 and 2613 as
    // 013, while 5133 splits the last eight digits 4 + 4 instead of 3 + 5.
    EXPECT_EQ(data.formatSteuernummer("9181012345678"), "181/123/45678");
    EXPECT_EQ(data.formatSteuernummer("2893012345678"), "93/123/45678");
    EXPECT_EQ(data.formatSteuernummer("2613012345678"), "013/123/45678");
    EXPECT_EQ(data.formatSteuernummer("5133012345678"), "133/1234/5678");
    // These fail by their length, an unknown Land or letters among the digits, and give no text at
    // all.
    for (const char* const invalid : {"", "918101234567", "2581012345678", "9181STRB25K7P"}) {
        EXPECT_EQ(data.formatSteuernummer(invalid), std::nullopt) << invalid;
    }
}

}  // namespace
}  // namespace tesk::host
