#include "util/text_format.h"

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(TextFormat, PadsByCodePoints) {
    EXPECT_EQ(padLeft("Ä", 3, u'_'), "__Ä");
    EXPECT_EQ(padRight("Ä", 3, u'€'), "Ä€€");
    EXPECT_EQ(padLeft("abc", 2, u'_'), "abc");
}

TEST(TextFormat, GivesTheWholeTextWhateverTheHint) {
    for (const std::size_t hint : {0U, 5U, 6U, 40U}) {
        EXPECT_EQ(formatText(hint, "%s-%03d", "ab", 7), "ab-007") << hint;
    }
}

}  // namespace
}  // namespace tesk::util::utf8str
