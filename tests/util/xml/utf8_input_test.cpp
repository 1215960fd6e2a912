/*
 * Feeds the XML reader documents that are not well-formed UTF-8 and compares the error code,
 * message and match count. The helpers build the expected message and a document of 20,002 lines,
 * so that positions are also tested far into the input. The last test calls the byte scanner
 * findMalformedUtf8 directly, without a parser session.
 */
#include "util/xml/utf8_input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/xml/xerces_session.h"
#include "util/xml/xml_reader.h"

namespace tesk::util::xml {
namespace {

constexpr std::string_view kOnlyUtf8 =
    "Falsches Encoding der XML-Daten: Die Daten sind nicht in UTF-8 kodiert. Gelesen wird nur UTF-8";

// Line and column count from 1. For a sequence that is cut off, the byte named is its first one,
// so E2 82 at the end is reported as E2.
std::string badByte(int line, int column, std::string_view byte) {
    return "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(line) + " Spalte " + std::to_string(column)
           + ". Nachricht: \"Das Byte 0x" + std::string(byte) + " beginnt kein gueltiges UTF-8-Zeichen. Gelesen wird "
           + "nur UTF-8\"";
}

std::string longDocumentEndingIn(std::string_view tail) {
    std::string document = "<a>\n";
    for (int line = 0; line < 20'000; ++line) {
        document += "<b>ä €</b>\n";
    }
    return document.append(tail);
}

TEST(Utf8Input, NamesTheFirstByteThatIsNotUtf8WhereItStands) {
    XercesSession session;
    using namespace std::string_literals;
    struct Case {
        std::string name;
        std::string document;
        XmlReadError code;
        std::string message;
    };
    // Columns count UTF-16 units, and a byte-order mark counts for nothing: before the lone 80
    // stand three units of markup, one for ä and two for the emoji, which gives column 7. The e
    // after \xDF is written \x65 because a plain e would be read as part of the hex escape. The
    // UTF-16 documents need the s suffix, as a plain literal would end at its first zero byte.
    const std::vector<Case> cases{
        {"on line 3", "<a>\n<b>1</b>\r\n<c>\xFF</c>\r</a>", XmlReadError::NotWellFormed, badByte(3, 4, "FF")},
        {"far beyond the parser's buffer", longDocumentEndingIn("<b>\xF8\x88\x80\x80\x80</b></a>"),
         XmlReadError::NotWellFormed, badByte(20'002, 4, "F8")},
        {"cut off at the end", "<a>x</a>\xE2\x82", XmlReadError::NotWellFormed, badByte(1, 9, "E2")},
        {"cut off by markup", "<a>\xC3</a>", XmlReadError::NotWellFormed, badByte(1, 4, "C3")},
        {"overlong", "<a>\xE0\x9F\xBF</a>", XmlReadError::NotWellFormed, badByte(1, 4, "E0")},
        {"a surrogate", "<a>\xED\xA0\x80</a>", XmlReadError::NotWellFormed, badByte(1, 4, "ED")},
        {"a lone continuation after characters of two units", "<a>ä😀\x80</a>", XmlReadError::NotWellFormed,
         badByte(1, 7, "80")},
        {"after a byte-order mark", "\xEF\xBB\xBF<a>\xFF</a>", XmlReadError::NotWellFormed, badByte(1, 4, "FF")},
        {"declared UTF-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\xFF</a>", XmlReadError::NotWellFormed,
         badByte(2, 4, "FF")},
        {"Latin-1 undeclared", "<?xml version='1.0'?>\n<a>Gr\xFC\xDF\x65</a>", XmlReadError::NotWellFormed,
         badByte(2, 6, "FC")},
        {"Latin-1 declared", "<?xml version='1.0' encoding = \"ISO-8859-1\"?>\n<a>Gr\xFC\xDF\x65</a>",
         XmlReadError::WrongEncoding,
         R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")"},
        {"UTF-16 with a byte-order mark", "\xFF\xFE<\0a\0/\0>\0"s, XmlReadError::WrongEncoding, std::string(kOnlyUtf8)},
        {"UTF-16 big-endian with a byte-order mark", "\xFE\xFF\0<\0a\0/\0>"s, XmlReadError::WrongEncoding,
         std::string(kOnlyUtf8)},
        {"UTF-16 without one", "<\0a\0/\0>\0"s, XmlReadError::WrongEncoding, std::string(kOnlyUtf8)},
        {"UTF-16 big-endian without one", "\0<\0a\0/\0>"s, XmlReadError::WrongEncoding, std::string(kOnlyUtf8)},
    };
    for (const auto& [name, document, code, message] : cases) {
        // A bad byte leaves no matches at all, even where a complete <a> stands before it, as in
        // the case cut off at the end.
        const XmlResultSet results = readXmlResultSet(document, XPathQuery("a"), {.expectedEncoding = "UTF-8"});
        EXPECT_EQ(results.getErrorCode(), code) << name;
        EXPECT_EQ(results.getErrorMessage(), message) << name;
        EXPECT_EQ(results.getCount(0), 0U) << name;
    }
}

TEST(Utf8Input, FindsNothingInWellFormedText) {
    // F4 8F BF BF is U+10FFFF, the highest code point, and must pass.
    EXPECT_EQ(findMalformedUtf8(longDocumentEndingIn("<b>😀 \xF4\x8F\xBF\xBF</b></a>")), std::string_view::npos);
    EXPECT_EQ(findMalformedUtf8(""), std::string_view::npos);
    // F4 90 would start a code point above U+10FFFF. The result is the offset of the lead byte,
    // here after eight ASCII bytes.
    EXPECT_EQ(findMalformedUtf8("abcdefgh\xF4\x90\x80\x80"), 8U);
}

}  // namespace
}  // namespace tesk::util::xml
