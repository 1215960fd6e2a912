/*
 * Checks Base64 decoding into a string and into a buffer supplied by the caller: known vectors,
 * line breaks within the text, malformed input, and buffers that are too small.
 */
#include "util/base64.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(Base64, DecodesTheVectorsOfRfc4648) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, SkipsLineBreaksAnywhere) {
    // Line breaks may split a group of four or its padding. The expected literal is in two pieces
    // because an f directly after \xBF would be read as another hex digit.
    EXPECT_EQ(base64Decode("+/\r\n+/Zg=\n=\n"),
              "\xFB\xFF\xBF"
              "f");
}

TEST(Base64, RefusesInvalidText) {
    // Six characters remain without the line break, so the size is reported before the invalid
    // '!'.
    EXPECT_THAT(
        [] { return base64Decode("Zm9v!\n!"); },
        testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Invalid source, size is not a multiple of 4")));
    // Covers foreign characters, a space, and padding that is followed by data or too long.
    for (const char* text : {"Zm9!", "Zm 9", "Zmä", "Zg==Zm9v", "Zm=v", "Z===", "===="}) {
        EXPECT_THROW((void)base64Decode(text), std::runtime_error) << text;
    }
}

TEST(Base64, FillsABufferThatIsLargeEnough) {
    std::array<char, 3> buffer{};
    // The return value is the number of bytes written; the view relies on it rather than on a
    // terminator.
    EXPECT_EQ(std::string_view(buffer.data(), base64DecodeBuffer(buffer, "Zm\n8=")), "fo");
    EXPECT_THROW(base64DecodeBuffer(buffer, "Zm9vYg=="), std::runtime_error);
    EXPECT_THROW(base64DecodeBuffer({}, ""), std::runtime_error);
}

}  // namespace
}  // namespace tesk::util
