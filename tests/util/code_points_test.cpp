/*
 * Checks walking through UTF-8 text by decoding characters and by moving between lead bytes,
 * forwards and backwards, with kNoPosition marking the end of the walk.
 */
#include "util/code_points.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(CodePoints, DecodesUpToThreeBytesAndStepsOverTheRest) {
    constexpr std::string_view kText = "Ä€😀\xC0\xAF\xC3";
    // Pairs the decoded character with the position after it. The four-byte emoji at 5 is passed
    // one byte at a time, giving kUndecodable for positions 6 to 9.
    const std::pair<char16_t, std::size_t> steps[] = {
        {0xC4, 2},         {0x20AC, 5}, {kUndecodable, 6},  {kUndecodable, 7},           {kUndecodable, 8},
        {kUndecodable, 9}, {u'/', 11},  {kUndecodable, 12}, {kUndecodable, kNoPosition},
    };
    std::size_t position = 0;
    for (const auto& [codePoint, next] : steps) {
        EXPECT_EQ(nextCodePoint(position, kText), codePoint);
        EXPECT_EQ(position, next);
    }
    EXPECT_EQ(codePointLength("aÄ€"), 3);
    // For this text, which cannot be decoded throughout, the length equals the number of bytes.
    EXPECT_EQ(codePointLength(kText), kText.size());
}

TEST(CodePoints, StepsByLeadBytesInBothDirections) {
    constexpr std::string_view kText = "aÄ€b";
    std::vector<std::size_t> forwards;
    // The step comes before the push, so the start at 0 is not listed.
    for (std::size_t position = 0; (position = nextCodePointPosition(position, kText)) != kNoPosition;) {
        forwards.push_back(position);
    }
    EXPECT_EQ(forwards, (std::vector<std::size_t>{1, 3, 6}));

    std::vector<std::size_t> backwards;
    // As a starting point kNoPosition means the end of the text, so the walk finds the last
    // character first.
    for (std::size_t position = kNoPosition; (position = previousCodePointPosition(position, kText)) != kNoPosition;) {
        backwards.push_back(position);
    }
    EXPECT_EQ(backwards, (std::vector<std::size_t>{6, 3, 1, 0}));
    EXPECT_EQ(previousCodePointPosition(8, kText), kNoPosition);
}

}  // namespace
}  // namespace tesk::util::utf8str
