/*
 * Checks that patterns match whole texts and that the cache hands out one compiled object per
 * pattern text.
 */
#include "rulesruntime/pattern_matcher.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace vestrarules_54_0 {
namespace {

TEST(FullMatchPattern, MatchesWholeTextsEvenWhereAShorterAlternativeComesFirst) {
    const FullMatchPattern pattern("(a)|a(.)c");
    EXPECT_FALSE(pattern.matches("abcd"));
    EXPECT_FALSE(pattern.matches("xabc"));

    PatternMatcher matcher(pattern, "aüc");
    ASSERT_TRUE(matcher.matches());
    // The group of the alternative not taken reads as empty. The dot takes both bytes of "ü" as
    // one character.
    EXPECT_EQ(matcher.group(1), "");
    EXPECT_EQ(matcher.group(2), "ü");
}

TEST(PatternCache, CompilesOnceAndKeepsNoFailure) {
    EXPECT_EQ(&getCachedPattern("[0-9]+"), &getCachedPattern("[0-9]+"));
    // The second attempt must fail like the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { getCachedPattern("("); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Pattern ( nicht valide")));
    }
}

}  // namespace
}  // namespace vestrarules_54_0
