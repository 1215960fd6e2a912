#include "util/regex.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(Regex, WalksThroughTheMatchesOfASubject) {
    const RegexPattern pattern(R"((-)?(\d+))");
    RegexMatcher matcher(pattern, "a 12 b -3 c");
    EXPECT_EQ(matcher.textAfterMatch(), "a 12 b -3 c");
    EXPECT_EQ(matcher.group(0), "");
    EXPECT_EQ(matcher.groupCount(), 3);

    ASSERT_TRUE(matcher.find());
    EXPECT_EQ(matcher.textBeforeMatch(), "a ");
    EXPECT_EQ(matcher.group(1), "");
    EXPECT_EQ(matcher.group(2), "12");
    EXPECT_EQ(matcher.group(3), "");

    ASSERT_TRUE(matcher.find());
    EXPECT_FALSE(matcher.find());
    EXPECT_EQ(matcher.textBeforeMatch(), " b ");
    EXPECT_EQ(matcher.group(0), "-3");
    EXPECT_EQ(matcher.textAfterMatch(), " c");

    ASSERT_TRUE(matcher.findFromStart());
    EXPECT_EQ(matcher.group(0), "12");
}

TEST(Regex, MatchesTheWholeSubjectOnly) {
    const struct {
        const char* pattern;
        std::uint32_t options;
        std::string subject;
        bool matches;
    } cases[] = {
        {"abc", 0, "abc", true},
        {"abc", 0, "xabc", false},
        {"abc", 0, "abcd", false},
        {"a|(a)(b)", 0, "ab", false},
        {"a|(a)(b)", RegexPattern::kWholeSubject, "ab", true},
        {".", 0, "ä", true},
        {".*", 0, "\xFF", false},
        {"a*", 0, "", true},
        {"(a|b)*", 0, std::string(5000, 'a'), true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pattern);
        const RegexPattern pattern(row.pattern, true, row.options);
        EXPECT_EQ(pattern.matches(row.subject), row.matches);
        EXPECT_EQ(RegexMatcher(pattern, row.subject).matches(), row.matches);
    }
    EXPECT_TRUE(RegexPattern("..", false).matches("ä"));
}

TEST(Regex, NamesARejectedPattern) {
    EXPECT_THAT([] { return RegexPattern("(a"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Pattern (a nicht valide")));
}

TEST(Regex, TellsItsUnicodeVersion) {
    EXPECT_TRUE(RegexPattern(R"(\d+\.\d+\.\d+)").matches(getUnicodeVersion()));
}

}  // namespace
}  // namespace tesk::util
