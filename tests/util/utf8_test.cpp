#include "util/utf8.h"

#include <utility>

#include <gtest/gtest.h>

namespace tesk::util::utf8 {
namespace {

TEST(Utf8, EncodesAndDecodesTheLimitsOfEachLength) {
    const std::pair<char32_t, std::string_view> cases[] = {
        {0x7F, "\x7F"},     {0x80, "\u0080"},        {0x7FF, "\u07FF"},        {0x800, "\u0800"},
        {0xFFFF, "\uFFFF"}, {0x10000, "\U00010000"}, {0x10FFFF, "\U0010FFFF"},
    };
    for (const auto& [codePoint, bytes] : cases) {
        EXPECT_EQ(encode(codePoint), bytes);
        const auto decoded = decode(bytes);
        ASSERT_TRUE(decoded) << bytes;
        EXPECT_EQ(decoded->codePoint, codePoint);
        EXPECT_EQ(decoded->size, bytes.size());
    }
}

TEST(Utf8, RefusesMalformedSequences) {
    for (const char* bytes : {"\x80", "\xC3", "\xC3(", "\xE2\x82", "\xC0\xAF", "\xE0\x9F\xBF", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(isWellFormed(std::string("a") + bytes)) << testing::PrintToString(bytes);
    }
    EXPECT_TRUE(isWellFormed("aä€😀"));
    EXPECT_EQ(countCodePoints("aä€😀"), 4);
}

}  // namespace
}  // namespace tesk::util::utf8
