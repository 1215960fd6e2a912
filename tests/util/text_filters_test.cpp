#include "util/text_filters.h"

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(TextFilters, KeepTheirOwnRepertoire) {
    constexpr std::string_view kText = "Öl-Straße é 19/٣7\xFF";
    EXPECT_EQ(keepAsciiLettersAndDigits(kText), "lStrae197");
    EXPECT_EQ(keepGermanLettersAndDigits(kText), "ÖlStraße197");
    EXPECT_EQ(keepDigits(kText), "197");
    EXPECT_EQ(digitSum(kText), 17);
}

}  // namespace
}  // namespace tesk::util::utf8str
