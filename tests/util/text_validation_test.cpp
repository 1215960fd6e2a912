#include "util/text_validation.h"

#include <utility>

#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

using namespace std::string_view_literals;

TEST(TextValidation, AdmitsCombiningMarksInListedSequencesOnly) {
    for (const std::string_view text :
         {""sv, "Müller\r\n"sv, "Ḱoç"sv, "L\u0325\u0304x"sv, "J\u030C"sv, "\u1EE5\u0308"sv, "abc\0"sv, "\0"sv}) {
        EXPECT_TRUE(isValidText(text, false)) << text;
    }
}

TEST(TextValidation, NamesTheFirstByteThatNoAdmittedTextHas) {
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"ab\x80", 3},   {"a\xE2\x82", 3}, {"\u0301", 1}, {"A\u0301", 3},    {"B\u0301", 2}, {"L\u0325\u0304\u0304", 6},
        {"€\0a"sv, 4},   {"a\0\0"sv, 2},   {"a😀", 2},     {"\U00010041", 1}, {"\u00AD", 2},  {"\u20AD!", 3},
        {"\xC1\x81", 1},
    };
    for (const auto& [text, position] : cases) {
        EXPECT_EQ(validateText(text), position) << testing::PrintToString(text);
    }
}

TEST(TextValidation, KnowsTheSingleByteRepertoire) {
    EXPECT_TRUE(isValidText("Grüße €", true));
    for (const char* text : {"Ł", "\u00A0", "a\n", "\xFF"}) {
        EXPECT_FALSE(isValidText(text, true)) << text;
    }
    EXPECT_EQ(findDisallowed("a\tŁb", false), 2);
    EXPECT_EQ(findDisallowed("a\tŁb", true), 4);
}

TEST(TextValidation, FindsTheMalformedByte) {
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", kNoPosition}, {"aÄ€\xC0\x80", kNoPosition}, {"a\x80", 1}, {"\xE2\x82z!", 2}, {"ab\xE2\x82", 3}, {"a😀", 1},
    };
    for (const auto& [text, position] : cases) {
        EXPECT_EQ(findMalformedByte(text), position) << testing::PrintToString(text);
    }
}

TEST(TextValidation, RecognisesByteOrderMarks) {
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBF<"));
    EXPECT_TRUE(hasByteOrderMark("+/v9"));
    EXPECT_FALSE(hasByteOrderMark("+/v7"));
    EXPECT_FALSE(hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

}  // namespace
}  // namespace tesk::util::utf8str
