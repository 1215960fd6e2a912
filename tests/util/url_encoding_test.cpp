#include "util/url_encoding.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(UrlEncoding, EscapesReservedControlAndNonAsciiBytes) {
    EXPECT_EQ(urlEncode("a b/ä\n<%"), "a%20b%2F%C3%A4%0A<%25");
}

TEST(UrlEncoding, DecodesAsFarAsTheDigitsGo) {
    EXPECT_EQ(urlDecode("a%20b%2f%C3%A4+"), "a b/ä+");
    EXPECT_EQ(urlDecode("%9zx%A"), "\tx\n");
    EXPECT_THROW((void)urlDecode("%zz"), std::invalid_argument);
    EXPECT_THROW((void)urlDecode("100%"), std::invalid_argument);
}

}  // namespace
}  // namespace tesk::util::utf8str
