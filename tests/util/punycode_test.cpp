#include "util/punycode.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tesk::util::utf8str {
namespace {

TEST(Punycode, ReproducesTheSamplesOfRfc3492) {
    const std::pair<const char*, const char*> samples[] = {
        {"他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
        {"Pročprostěnemluvíčesky", "Proprostnemluvesky-uyb24dma41a"},
        {"3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},
        {"安室奈美恵-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
        {"-> $1.00 <-", "-> $1.00 <--"},
        {"", ""},
    };
    for (const auto& [text, encoded] : samples) {
        EXPECT_EQ(punycodeEncode(text), encoded);
        EXPECT_EQ(punycodeDecode(encoded), text);
    }
    EXPECT_EQ(punycodeDecode("bcher-KVA"), "bücher");
}

TEST(Punycode, NamesWhatIsWrongWithAnEncoding) {
    const std::pair<const char*, const char*> cases[] = {
        {"-abc", "Punycode decoding: Invalid source string"},
        {"9", "Punycode decoding: Invalid source string"},
        {"ib9b", "Punycode decoding: Invalid source string"},  // U+D800, a surrogate
        {"ü-abc", "Punycode decoding: Non-basic code points in source string"},
        {"99999999999", "Punycode decoding: Overflow"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&row] { return punycodeDecode(row.first); },
                    testing::ThrowsMessage<PunycodeException>(testing::StrEq(row.second)));
    }
}

TEST(Punycode, ConvertsTheLabelsAfterTheLastAtSign) {
    EXPECT_EQ(emailToAscii("Jörg@ä@Bücher..DE"), "Jörg@ä@xn--bcher-kva..DE");
    EXPECT_EQ(emailToUnicode("xn--9@xn--mller-kva.XN--bcher-kva.de"), "xn--9@müller.XN--bcher-kva.de");
    EXPECT_EQ(emailToUnicode("xn--bcher-kva"), "bücher");
    EXPECT_EQ(emailToUnicode("a@"), "a@");
    EXPECT_EQ(emailToAscii("\xFF@a.de"), std::nullopt);
    EXPECT_EQ(emailToUnicode("\xFF@a.de"), std::nullopt);
    EXPECT_EQ(emailToUnicode("a@xn--9.de"), std::nullopt);
}

TEST(Punycode, ACodePointAboveSixteenBitsNeverBecomesAnotherDomain) {
    EXPECT_EQ(emailToUnicode("a@xn--e28h.de"), std::nullopt);
}

}  // namespace
}  // namespace tesk::util::utf8str
