/*
 * Checks the character table through its lookup function: the totals over a whole range of code
 * points, then single entries with their codes, case partners and decompositions.
 */
#include "util/character_info.h"

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(CharacterInfo, FindsEveryAdmittedCharacterAndNoOther) {
    int admitted = 0;
    int allowed = 0;
    int marks = 0;
    for (char16_t codePoint = 0; codePoint < kUndecodable; ++codePoint) {
        const CharacterInfo& info = characterInfo(codePoint);
        // The lookup returns a reference for unknown characters too; such an entry carries
        // kUndecodable instead of the requested code point.
        ASSERT_TRUE(info.codePoint == codePoint || info.codePoint == kUndecodable);
        admitted += info.codePoint == codePoint ? 1 : 0;
        allowed += info.allowed ? 1 : 0;
        marks += info.category == CharacterCategory::Mark ? 1 : 0;
    }
    // These totals pin the table's content, so adding or removing a character means adjusting
    // them.
    EXPECT_EQ(admitted, 781);
    EXPECT_EQ(allowed, 186);
    EXPECT_EQ(marks, 20);
}

TEST(CharacterInfo, HoldsCodesPartnersAndOneLevelOfDecomposition) {
    EXPECT_EQ(characterInfo(u'€').singleByteCode, 0xA4);
    EXPECT_EQ(characterInfo(u'€').characterClass, CharacterClass::Currency);
    EXPECT_EQ(characterInfo(0x00A0).singleByteCode, 0);
    EXPECT_EQ(characterInfo(0x0227).casePartner, 0x0226);
    EXPECT_EQ(characterInfo(0x1EAC).casePartner, 0);
    // U+1EA0 could be decomposed further, but the table stops after one step.
    EXPECT_STREQ(characterInfo(0x1EAC).decomposition.data(), "\u1EA0\u0302");
}

}  // namespace
}  // namespace tesk::util::utf8str
