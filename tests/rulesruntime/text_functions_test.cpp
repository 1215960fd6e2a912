/*
 * Fixed examples pin down the text helpers at their edges: empty input, overlapping matches,
 * characters outside ASCII, overflow and broken UTF-8.
 */
#include "rulesruntime/text_functions.h"

#include <gmock/gmock.h>

namespace vestrarules_54_0 {
namespace {

using testing::ElementsAre;

TEST(TextFunctions, SplittingKeepsEmptyPartsAndJoiningUndoesIt) {
    EXPECT_THAT(splitByChar("", ','), ElementsAre(""));
    // Four separators yield five parts, including the empty ones at both ends, so joining restores
    // the text.
    EXPECT_THAT(splitByChar(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(joinWithChar(splitByChar(",a,,b,", ','), ';'), ";a;;b;");
}

TEST(TextFunctions, ReplaceTrimAndLowerCase) {
    // The search goes on behind the inserted text: "aa" becomes "xaa" and the remaining "a" is
    // kept. Scanning the replacement again would not end.
    EXPECT_EQ(replaceAllOccurrences("aaa", "aa", "xaa"), "xaaa");
    // Each character of the set is replaced by the whole replacement, so two characters become
    // four dashes.
    EXPECT_EQ(replaceCharsOfSet("a\r\nü", "\n\r", "--"), "a----ü");
    EXPECT_EQ(replaceCharByChar("1,5", ',', '.'), "1.5");
    EXPECT_EQ(trimWhitespace("\v a b\f\n"), "a b");
    EXPECT_EQ(trimRightSet("000", "0"), "");
    EXPECT_EQ(stripFirstAndLast("$"), "");
    EXPECT_EQ(stripFirstAndLast("$E1$"), "E1");
    // "@" and "[" are the neighbours of A to Z in ASCII, and "Ä" lies outside it.
    EXPECT_EQ(lowerCaseClassic("AZÄ@["), "azÄ@[");
    EXPECT_EQ(lowerCaseFirst("VersionNotSet"), "versionNotSet");
}

TEST(TextFunctions, ParseDecimalLongReadsWhatItCan) {
    EXPECT_EQ(parseDecimalLong(" -012x"), -12);
    EXPECT_EQ(parseDecimalLong("x"), 0);
    // 2^32 + 1 is clamped to the largest 32-bit value instead of wrapping round to 1.
    EXPECT_EQ(parseDecimalLong("4294967297"), 2147483647);
}

TEST(TextFunctions, DecodingMovesThePositionByTheKindOfFailure) {
    struct Case {
        std::string_view text;
        std::optional<char32_t> codePoint;
        std::size_t position;
    };
    // Success moves behind the character, and empty text gives npos. A truncated sequence stays at
    // 0, while an invalid one skips a single byte: overlong, surrogate or lone continuation.
    for (const Case& row : {Case{"€x", U'€', 3}, Case{"", {}, std::string_view::npos}, Case{"\xE2\x82", {}, 0},
                            Case{"\xC0\x80", {}, 1}, Case{"\xED\xA0\x80", {}, 1}, Case{"\x80", {}, 1}}) {
        std::size_t position = 0;
        EXPECT_EQ(decodeUtf8CodePoint(row.text, position), row.codePoint) << row.text;
        EXPECT_EQ(position, row.position) << row.text;
    }
}

TEST(TextFunctions, LengthAndSubstringCountCodePoints) {
    EXPECT_EQ(utf8Length("Müller"), 6);
    // Broken text yields its number of bytes, here 4.
    EXPECT_EQ(utf8Length("ü\xC3\xC4"), 4);
    EXPECT_EQ(utf8Substring("Müller", 1, 3), "üll");
    EXPECT_EQ(utf8Substring("Müller", 2, std::string::npos), "ller");
    EXPECT_EQ(utf8Substring("ab\xFFxy", 1, 1), "b");
    // The result ends with one replacement character at the broken byte; "xy" behind it is
    // dropped.
    EXPECT_EQ(utf8Substring("ab\xFFxy", 1, 4), "b\uFFFD");
    EXPECT_EQ(utf8Substring("ab\xFFxy", 4, 1), "\uFFFD");
}

TEST(TextFunctions, PathsAreCutAfterAComponent) {
    constexpr std::string_view kPath = "/EUER/Allg/E6000602";
    // Depth counts from zero, so three components give 2.
    EXPECT_EQ(getPathDepth(kPath), 2);
    EXPECT_EQ(getPathPrefix(kPath, 0), "/EUER");
    EXPECT_EQ(getPathPrefix(kPath, 1), "/EUER/Allg");
    EXPECT_EQ(getPathPrefix(kPath, 7), kPath);
}

}  // namespace
}  // namespace vestrarules_54_0
