/*
 * Checks that a date part is found through its letters in the pattern, with separators as well as
 * by position, and that a replacement changes the text held by the object.
 */
#include "rulesruntime/formal/datum_mit_muster.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace vestrarules_54_0 {
namespace {

TEST(DatumMitMuster, FindsPartsWithAndWithoutSeparators) {
    DatumMitMuster separated("5.11.2024", "d.M.yyyy");
    EXPECT_EQ(extractDatumsteil(separated, Datumsteil::Monat), "11");
    EXPECT_TRUE(replaceDatumsteil(separated, Datumsteil::Tag, "00"));
    // The year already reads 2024, so nothing changes and the result is false.
    EXPECT_FALSE(replaceDatumsteil(separated, Datumsteil::Jahr, "2024"));
    EXPECT_EQ(separated.text, "00.11.2024");

    DatumMitMuster packed("052024", "MMyyyy");
    EXPECT_EQ(extractDatumsteil(packed, Datumsteil::Jahr), "2024");
    EXPECT_EQ(extractDatumsteil(packed, Datumsteil::Tag), "");
    // Reading a part the pattern lacks gives an empty text, but replacing it throws.
    EXPECT_THROW(replaceDatumsteil(packed, Datumsteil::Tag, "01"), std::runtime_error);
}

TEST(DatumMitMuster, ATextThatEndsEarlyLacksThePart) {
    for (const std::string_view pattern : {"dd.MM.yyyy", "ddMMyyyy"}) {
        // The text fills the day and ends there under both patterns.
        DatumMitMuster dm("05", pattern);
        EXPECT_EQ(extractDatumsteil(dm, Datumsteil::Jahr), "");
        EXPECT_FALSE(replaceDatumsteil(dm, Datumsteil::Jahr, "2000"));
    }
}

}  // namespace
}  // namespace vestrarules_54_0
