#include "util/letter_case.h"

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(LetterCase, FollowsTheCharacterTable) {
    EXPECT_EQ(toLower("ÄÖÜ STRASSE ẞ Ÿ"), "äöü strasse ß ÿ");
    EXPECT_EQ(toUpper("straße ẍ"), "STRAßE Ẍ");
    EXPECT_EQ(toLower("ΑΒΓ Ж"), "ΑΒΓ Ж");
    EXPECT_EQ(compareIgnoreCase("MÜLLER", "müller"), 0);
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
}

TEST(LetterCase, ComposesAndDecomposesJWithCaron) {
    EXPECT_EQ(toLower("J\u030Cj\u030CA\u030C"), "\u01F0\u01F0a\u030C");
    EXPECT_EQ(toUpper("\u01F0"), "J\u030C");
}

TEST(LetterCase, ReadsStrayBytesAsLatin1) {
    EXPECT_EQ(toLower("M\xDCLLER"), "müller");
    EXPECT_EQ(toUpper("\uFFFF"), "Ï¿¿");
}

}  // namespace
}  // namespace tesk::util::utf8str
