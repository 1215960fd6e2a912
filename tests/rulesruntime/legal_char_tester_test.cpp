/*
 * Checks which texts a character tester accepts by ranges, by whole sequences and without a set.
 */
#include "rulesruntime/legal_char_tester.h"

#include <gmock/gmock.h>

namespace vestrarules_54_0 {
namespace {

TEST(LegalCharTester, AllowsRangesAndWholeSequences) {
    const std::array capitals{Zeichenbereich{'A', 'Z'}};
    Zeichenfolgen sequences;
    // The sequences form a tree keyed by character, so the ring U+030A is legal only after A.
    sequences.next['A'].next[U'\u030A'].isEnd = true;
    const LegalCharTester tester(capitals, sequences, true);
    for (const char* text : {"", "AZ", "ZA\u030AA"}) {
        EXPECT_TRUE(tester.test(text)) << text;
    }
    // @ and [ are the direct neighbours of A and Z, and \xCC is a truncated UTF-8 character.
    for (const char* text : {"a", "@", "[", "B\u030A", "A\xCC"}) {
        EXPECT_FALSE(tester.test(text)) << text;
    }
}

TEST(LegalCharTester, WithoutASetAllowsTheBasicPlaneOrEverything) {
    const Zeichenfolgen none;
    EXPECT_TRUE(LegalCharTester({}, none, false).test("ä"));
    EXPECT_FALSE(LegalCharTester({}, none, false).test("\U0001F600"));
    EXPECT_TRUE(LegalCharTester({}, none, true).test("\U0001F600\xFF"));
}

}  // namespace
}  // namespace vestrarules_54_0
