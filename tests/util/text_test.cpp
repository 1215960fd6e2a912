#include "util/text.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

using testing::ElementsAre;

TEST(Text, TrimsWholeMembersAndKeepsEveryOtherByte) {
    EXPECT_EQ(trim(" \t x y \r\n"), "x y");
    EXPECT_EQ(trim("  "), "");
    EXPECT_EQ(trim(" a ", ""), " a ");
    EXPECT_EQ(trim(" a😀b😀 "), "a😀b😀");
    EXPECT_EQ(trim(" \xFF \x80 "), "\xFF \x80");
    EXPECT_EQ(trim("äöxĤä", "ä"), "öxĤ");
}

TEST(Text, CutsByCodePoints) {
    EXPECT_EQ(left("ä€bc", 2), "ä€");
    EXPECT_EQ(right("ab€ä", 3), "b€ä");
    EXPECT_EQ(right("ä", 2), "ä");
    EXPECT_EQ(skipCodePoints("ä€b", 2), "b");
    EXPECT_EQ(dropLastCodePoints("ä€b", 2), "ä");
    EXPECT_EQ(dropLastCodePoints("ä", 2), "");
    EXPECT_EQ(left("a\xFFz", 2), "a\uFFFF");
}

TEST(Text, TakesTokensFromEitherEnd) {
    std::string_view rest = "12::30";
    EXPECT_EQ(nextToken(rest, "::"), "12");
    EXPECT_EQ(rest, ":30");
    EXPECT_EQ(nextToken(rest, "."), ":30");
    EXPECT_EQ(rest, "");

    rest = ".30§45";
    EXPECT_EQ(splitOffAfterLast(rest, ".§"), "45");
    EXPECT_EQ(rest, ".30");
    EXPECT_EQ(splitOffAfterLast(rest, ".§"), ".30");
    EXPECT_EQ(rest, "");
}

TEST(Text, SplitsAndKeepsEmptyParts) {
    EXPECT_THAT(splitAny(",a§,b,", ",§"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(splitAny("", ","), ElementsAre(""));
    EXPECT_THAT(splitAny("a,b", ",\xFF"), ElementsAre("a,b"));
    EXPECT_THAT(splitAny("a\xFFz", "\uFFFF"), ElementsAre("a\xFFz"));
    EXPECT_THAT(splitOnce("=>", "a=>b=>c"), testing::FieldsAre("a", "b=>c"));
    EXPECT_THAT(splitOnce("=>", "a"), testing::FieldsAre("a", ""));
}

TEST(Text, SubstringsAreTheWholeTextWithoutTheDelimiter) {
    const std::pair<decltype(&substringFrom), std::string_view> cases[] = {
        {substringBefore, "a"}, {substringBeforeLast, "a--b"}, {substringFrom, "--b--c"}, {substringAfterLast, "c"}};
    for (const auto& [substring, expected] : cases) {
        EXPECT_EQ(substring("a--b--c", "--"), expected);
        EXPECT_EQ(substring("a-b", "--"), "a-b");
    }
}

TEST(Text, Joins) {
    const std::vector<std::string> elements = {"a", "b", "c"};
    EXPECT_EQ(joinWithOr(elements), "a, b oder c");
    EXPECT_EQ(joinWithOr(std::span(elements).first(1)), "a");
    EXPECT_EQ(joinWithOr({}), "{ leer! }");
    EXPECT_EQ(joinSet({"b", "a"}, "; "), "a; b; ");
    EXPECT_EQ(ensurePrefix(ensurePrefix("b", "a"), "a"), "ab");
    EXPECT_EQ(ensureSuffix(ensureSuffix("a", "b"), "b"), "ab");
}

TEST(Text, ReplacesOnceButErasesUntilNothingIsLeft) {
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("aabb", "ab", ""), "ab");
    EXPECT_EQ(eraseAll("xaabby", "ab"), "xy");
    EXPECT_EQ(replaceAll("ab", "", "x"), "ab");
    EXPECT_EQ(eraseAll("ab", ""), "ab");
    EXPECT_EQ(removeCodePoint("1€2€", u'€'), "12");
    EXPECT_EQ(removeAnyOf("äö 😀", " ä"), "ö😀");
}

TEST(Text, SearchesByCodePointAndAnswersInBytes) {
    EXPECT_EQ(findFirstOf("äöäö", "ö"), 2);
    EXPECT_EQ(findFirstOf("äöäö", "ö", 4), 6);
    EXPECT_EQ(findFirstOf("ä", ""), kNoPosition);
    EXPECT_EQ(findFirstNotOf("ääö", "ä"), 4);
    EXPECT_EQ(findFirstNotOf("ab", "", 1), 0);
    EXPECT_EQ(findFirstNotOf("ab", "\xFF"), kNoPosition);
    EXPECT_EQ(findInLeft("äbc", "bc", 3), 2);
    EXPECT_EQ(findInLeft("äbc", "bc", 2), kNoPosition);
    EXPECT_EQ(countChar("a,b;,", ",;"), 2);
    EXPECT_TRUE(endsWithProperly("aa", "a"));
    EXPECT_FALSE(endsWithProperly("a", "a"));
}

}  // namespace
}  // namespace tesk::util::utf8str
