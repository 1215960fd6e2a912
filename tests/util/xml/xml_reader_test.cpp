/*
 * Runs small documents through the XML reader and pins what comes back: matches, raw source
 * ranges, namespaces, encoding checks and error codes. A query is a tree of paths, each with a
 * maximum, and results mirror that tree, addressed by row index or path. Several tests use a
 * document that breaks off at its end, so that the absence of an error proves that reading stopped
 * early. Other tests pin the limits on entities, document types, depth and attribute counts, which
 * end in the error code Handler.
 */
#include "util/xml/xml_reader.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "util/xml/xerces_session.h"

namespace tesk::util::xml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto kUnlimited = XPathQuery::kUnlimited;

// The fixture is built anew for each test and outlives the locals of the test body, so the session
// is still there when results and reader states are destroyed.
class XmlReaderTest : public testing::Test {
    XercesSession session_;
};

// Raw results point into the document, so the caller must keep its bytes alive for as long as it
// uses them.
XmlResultSet readUtf8(std::string_view document, const std::string& path) {
    return readXmlResultSet(document, XPathQuery(path), {.expectedEncoding = "UTF-8"});
}

std::string repeat(std::string_view text, std::size_t count) {
    std::string repeated;
    for (; count != 0; --count) {
        repeated += text;
    }
    return repeated;
}

TEST_F(XmlReaderTest, MatchesPaths) {
    // The attribute values hold a quote and a ">" to show that neither ends the value or the tag
    // too early.
    constexpr std::string_view kDocument =
        "<a xmlns:p='u' x='1\"'\r\n\tp:y = \"2>\"><b>1</b><c><b x=''>2</b></c><p:b>3</p:b><x/><ä>4</ä></a>";
    struct Case {
        std::string path;
        std::vector<std::string_view> values;
    };
    // Names match without their prefix, so p:b is the second b of a. A position counts within one
    // parent, which is why a//b[1] finds both 1 and 2. A path ending in // takes the attributes
    // and elements below: a/c// gives the empty x of b, then its content 2. A relative path starts
    // at the root element, so a bare b finds nothing, and * is no wildcard.
    const Case cases[] = {
        {"a/b", {"1", "3"}},     {"/a[1]/b[2]/", {"3"}}, {"a/b[3]", {}},    {"b", {}},        {"//b", {"1", "2", "3"}},
        {"a//b[1]", {"1", "2"}}, {"a/c//", {"", "2"}},   {"a/@x", {"1\""}}, {"a/@y", {"2>"}}, {"//@x", {"1\"", ""}},
        {"a/x", {""}},           {"a/ä", {"4"}},         {"a/*", {}},       {"/", {}},
    };
    for (const auto& [path, values] : cases) {
        const XmlResultSet results = readUtf8(kDocument, path);
        EXPECT_FALSE(results.hasError()) << path;
        EXPECT_EQ(results.getRawValues(0), values) << path;
    }
}

TEST_F(XmlReaderTest, GivesEveryMatchItsOwnSubResults) {
    XPathQuery header("h", kUnlimited);
    header.add({"@v", kUnlimited});
    // The maximum of 2 drops c. It counts afresh for every match of the parent, so the third block
    // still gets its d.
    header.add({"i", 2});
    // The document has four r/b elements, and the maximum of 3 leaves out the last one, with z.
    XPathQuery block("r/b", 3);
    block.add(header);
    block.add({"n", kUnlimited});
    // The root has no path of its own. The block becomes row 0, and the path r added next becomes
    // row 1.
    XPathQuery root = XPathQuery::rootOf(block);
    root.add({"r", kUnlimited});

    const XmlResultSet results = readXmlResultSet(
        "<r><b><h v='1'><i>a</i><i>b</i><i>c</i></h><n>x</n></b><b/><b><n>y</n><h><i>d</i></h></b><b><n>z</n></b></r>",
        root);
    const std::vector<XmlResultSet> blocks = results.getAllSubResults(0);
    ASSERT_EQ(blocks.size(), 3U);
    EXPECT_EQ(blocks[0].getSubResults("h").getValue("@v"), "1");
    EXPECT_THAT(blocks[0].getSubResults("h").getValues("i"), ElementsAre("a", "b"));
    EXPECT_THAT(blocks[0].getValues("n"), ElementsAre("x"));
    EXPECT_EQ(blocks[1].getCount("h") + blocks[1].getCount("n"), 0U);
    // The header in this block has no v, and the value from the first block must not leak into it.
    EXPECT_FALSE(blocks[2].getSubResults("h").hasMatches("@v"));
    EXPECT_THAT(blocks[2].getSubResults("h").getValues("i"), ElementsAre("d"));
    EXPECT_THAT(blocks[2].getValues("n"), ElementsAre("y"));
    EXPECT_EQ(results.getCount("r"), 1U);
}

TEST_F(XmlReaderTest, RangesStayExactAcrossTheParsersBuffers) {
    // One element with its skipped neighbour takes 60 bytes, so the document runs to about 1.2 MB.
    constexpr std::size_t kCount = 20'000;
    // Characters of two, three and four bytes make byte offsets and character counts drift apart,
    // so an error in converting them grows with every element. The b inside <skipped> lies one
    // level too deep for a/b.
    const std::string element = "<b ü='€'>ä\r\n😀&amp;<c/></b >";
    const std::string body = "<a>" + repeat(element + "<skipped>ö<b/></skipped>\n", kCount) + "</a>";
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        for (const char* prolog : {"", "<?xml version='1.0' encoding='UTF-8'?>\r\n<!-- ß -->", "<!DOCTYPE a>"}) {
            for (const std::string_view encoding : {"", "UTF-8"}) {
                const std::string document = (mark + prolog).append(body);
                const XmlResultSet results =
                    readXmlResultSet(document, XPathQuery("a/b"), {.expectedEncoding = encoding});
                // Raw values keep the \r\n and the unresolved &amp; exactly as they stand in the
                // source.
                ASSERT_EQ(results.getRawValues(0), std::vector<std::string_view>(kCount, "ä\r\n😀&amp;<c/>"))
                    << mark << prolog << encoding;
                EXPECT_EQ(results.getRawElement(0, kCount - 1), element);
                // Comparing addresses, not text, proves that the result is a view into the
                // document and not a copy.
                EXPECT_EQ(results.getRawElement(0, 0).value().data(), &document[document.find(element)]);
            }
        }
    }
}

TEST_F(XmlReaderTest, KeepsTheNamespacesDeclaredOnTheMatchedElement) {
    const XmlResultSet results = readUtf8("<a xmlns='1'><b xmlns='2' xmlns:p='3'/><c xmlns:q='4'/><b></b></a>", "a/b");
    // The first b reports its own two declarations and not the default namespace of a. The second
    // b reports none, although its sibling c declared q before it.
    EXPECT_THAT(results.getNamespaces(0), ElementsAre(NamespaceDeclarations{{"", "2"}, {"p", "3"}}, IsEmpty()));
    EXPECT_EQ(results.getRawElement(0, 0), "<b xmlns='2' xmlns:p='3'/>");
}

TEST_F(XmlReaderTest, ChecksTheDeclaredEncoding) {
    // E4 is ä in ISO-8859-1, but on its own it is not valid UTF-8.
    constexpr std::string_view kLatin = "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE4</a>";
    const XmlResultSet refused = readUtf8("<?xml version='1.0' encoding='ISO-8859-1'?><a/>", "a");
    EXPECT_EQ(refused.getErrorCode(), XmlReadError::WrongEncoding);
    EXPECT_EQ(refused.getErrorMessage(),
              R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")");
    EXPECT_TRUE(refused.isEncodingDeclared());
    EXPECT_TRUE(readUtf8(kLatin, "a").hasError());
    // Without an expected encoding the declared one is accepted, and the raw value is the source
    // byte, not converted to UTF-8.
    EXPECT_EQ(readXmlRawValue(kLatin, "a"), "\xE4");

    // The declared name is compared without regard to case, and a missing declaration is no error.
    const XmlResultSet lowerCase = readUtf8("<?xml version='1.0' encoding='utf-8'?><a/>", "a");
    EXPECT_TRUE(lowerCase.isEncodingDeclared() && !lowerCase.hasError());
    const XmlResultSet undeclared = readUtf8("<?xml version='1.0'?><a/>", "a");
    EXPECT_FALSE(undeclared.isEncodingDeclared() || undeclared.hasError());
}

TEST_F(XmlReaderTest, ReportsMalformedDocumentsWithWhatWasFoundBefore) {
    // Column 6 is the name in the wrong end tag: <c> fills columns 1 to 3 and "</" columns 4 and
    // 5. The b before it stays available.
    const XmlResultSet results = readUtf8("<a><b>1</b>\n<c></a>", "a/b");
    EXPECT_THAT(results.getErrorMessage(),
                StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 6. Nachricht: \""));
    EXPECT_EQ(results.getValue(0), "1");

    // An undeclared prefix, a repeated attribute, an undeclared entity and a reference to
    // character 0 are reported with the same code as a missing end tag.
    for (const char* document :
         {"", "<a>", "<a/><a/>", "<a/>x", "<a><p:c/></a>", "<a><c x='' x=''/></a>", "<a><c>&e;</c></a>", "<a>\xFF</a>",
          "<a><c>&#0;</c></a>", "<!DOCTYPE a [nonsense]><a/>"}) {
        EXPECT_EQ(readUtf8(document, "a/b").getErrorCode(), XmlReadError::NotWellFormed) << document;
    }
}

TEST_F(XmlReaderTest, RefusesEntityDeclarations) {
    // The list covers internal, external, parameter and unparsed entities.
    for (const std::string declaration : {"e 'x'", "e SYSTEM 'file:///etc/passwd'", "% e 'x'",
                                          "% e SYSTEM 'file:///etc/passwd'", "e SYSTEM 'x' NDATA n"}) {
        // The document does not refer to the entity, so the declaration alone must lead to the
        // refusal.
        const std::string document = "<!DOCTYPE a [<!ENTITY " + declaration + ">]><a/>";
        const XmlResultSet results = readUtf8(document, "a");
        EXPECT_EQ(results.getErrorCode(), XmlReadError::Handler) << declaration;
        EXPECT_THAT(results.getErrorMessage(), HasSubstr("Entitaet"));
    }
}

TEST_F(XmlReaderTest, ReadsPastAHarmlessDocumentType) {
    // The "]>" inside the comment must not end the internal subset. The path a// yields the
    // written attribute v, but not d, which exists only as a default in the ATTLIST.
    const XmlResultSet results =
        readUtf8("<!DOCTYPE a SYSTEM 'file:///etc/passwd' [<!-- ]> --><!ATTLIST a d CDATA 'x'>]><a v='1'/>", "a//");
    EXPECT_FALSE(results.hasError());
    EXPECT_THAT(results.getValues(0), ElementsAre("1"));
}

TEST_F(XmlReaderTest, RefusesADocumentTypeWhereAsked) {
    const auto read = [](std::string_view document) {
        return readXmlResultSet(document, XPathQuery("a"), {.documentType = DocumentType::Refused});
    };
    // The refusal does not depend on what the declaration holds: a bare name is enough, with or
    // without a subset or an external identifier.
    for (const char* document : {"<!DOCTYPE a><a/>", "<!DOCTYPE a [<!ATTLIST a d CDATA 'x'>]><a/>",
                                 "<?xml version='1.0'?>\n<!DOCTYPE a SYSTEM 'http://example.invalid/a.dtd'><a/>",
                                 "<!-- c --><!DOCTYPE a PUBLIC '-//A//DTD A//EN' 'file:///etc/passwd' []><a/>"}) {
        const XmlResultSet results = read(document);
        EXPECT_EQ(results.getErrorCode(), XmlReadError::Handler) << document;
        EXPECT_EQ(results.getErrorMessage(),
                  "Fehler beim Einlesen der XML-Daten: Deklaration des Dokumenttyps \"a\" nicht zulaessig")
            << document;
    }
    // In a comment or a CDATA section the same characters are plain text and must pass.
    const std::pair<std::string_view, std::string_view> harmless[] = {
        {"<!-- <!DOCTYPE a> --><a>1</a>", "1"},
        {"<a><![CDATA[<!DOCTYPE a>]]>1</a>", "<!DOCTYPE a>1"},
    };
    for (const auto& [document, value] : harmless) {
        const XmlResultSet results = read(document);
        EXPECT_FALSE(results.hasError()) << document;
        EXPECT_EQ(results.getValue(0), value) << document;
    }
}

TEST_F(XmlReaderTest, RefusesMoreThan256Levels) {
    // The path a matches just the outermost element, so the limit also has to count levels that no
    // query asks for.
    for (const char* path : {"a", "//a"}) {
        EXPECT_FALSE(readUtf8(repeat("<a>", 256) + repeat("</a>", 256), path).hasError());
        EXPECT_EQ(readUtf8(repeat("<a>", 257) + repeat("</a>", 257), path).getErrorCode(), XmlReadError::Handler);
    }
}

TEST_F(XmlReaderTest, RefusesWhatWouldMakeEveryElementExpensive) {
    std::string namespaces;
    std::string defaults;
    // The loop includes 1024, so each string holds 1025 entries.
    for (int index = 0; index <= 1024; ++index) {
        namespaces += " xmlns:p" + std::to_string(index) + "='u'";
        defaults += " p" + std::to_string(index) + " CDATA ''";
    }
    EXPECT_EQ(readUtf8("<a" + namespaces + "/>", "a").getErrorCode(), XmlReadError::Handler);
    // The element itself carries no attribute here. The defaults declared for it are enough to be
    // refused.
    EXPECT_EQ(readUtf8("<!DOCTYPE a [<!ATTLIST a" + defaults + ">]><a/>", "a").getErrorCode(), XmlReadError::Handler);
    // 2000 declarations spread over siblings pass, so the limit is not a total for the document.
    EXPECT_FALSE(readUtf8("<a>" + repeat("<b xmlns='u'/>", 2000) + "</a>", "a").hasError());
}

TEST_F(XmlReaderTest, RefusesBytesThatTheParserLeavesUnread) {
    EXPECT_TRUE(readUtf8("<a/>\xC3", "a").hasError());
    // The zero byte is appended as a char, because a C string literal would end there and hide the
    // second root element.
    EXPECT_TRUE(readUtf8(std::string("<a/>") + '\0' + "<a/>", "a").hasError());
}

TEST_F(XmlReaderTest, StopsOnlyWhenEveryQueryHasReachedItsMaximum) {
    // The document breaks off in an opening tag, so any read that gets that far reports an error.
    constexpr std::string_view kBroken = "<a x='1'><b>2</b><b>3</b><";
    XPathQuery root = XPathQuery::rootOf({"a/@x", 1});
    root.add({"a/b", 2});
    EXPECT_FALSE(readXmlResultSet(kBroken, root).hasError());
    // One query without a maximum keeps the reader going into the broken end, although the others
    // are satisfied.
    root.add({"a/b", kUnlimited});
    EXPECT_TRUE(readXmlResultSet(kBroken, root).hasError());
}

TEST_F(XmlReaderTest, GoesOnWhereAStopPathEndedTheLastRead) {
    constexpr std::string_view kDocument = "<a><b>1</b><c/><s><b>2</b></s><b>3</b><c>4</c></a>";
    XmlReaderStateHandle state;
    // The read ends before <s>, so the b inside and after it are left for the next call, which
    // takes the same document and state.
    EXPECT_THAT(readXmlResultSet(kDocument, XPathQuery("a/b"), {.stopPath = "a/s", .state = &state}).getValues(0),
                ElementsAre("1"));

    XPathQuery root("//b");
    // The first c was passed in the first read, so finding 4 shows that the state carries the
    // sibling counts along.
    root.add({"a/c[2]", kUnlimited});
    root.add({"a/s", kUnlimited});
    const XmlResultSet rest = readXmlResultSet(kDocument, root, {.state = &state});
    EXPECT_THAT(rest.getValues(0), ElementsAre("2", "3"));
    EXPECT_EQ(rest.getValue(1), "4");
    // The element that stopped the first read is itself read, in full, by the second.
    EXPECT_EQ(rest.getRawElement(2, 0), "<s><b>2</b></s>");
}

TEST_F(XmlReaderTest, ReadsASingleValue) {
    // A hit ends the read before the broken tail. A path without a hit runs into it and throws,
    // whereas in a well-formed document it gives an empty string.
    constexpr std::string_view kBroken = "<a><b>1&amp;<!-- c -->2</b><";
    EXPECT_EQ(readXmlValue(kBroken, "a/b"), "1&2");
    EXPECT_EQ(readXmlRawValue(kBroken, "a/b"), "1&amp;<!-- c -->2");
    EXPECT_EQ(readXmlValue("<a/>", "a/b"), "");
    EXPECT_THAT([&] { return readXmlValue(kBroken, "a/c"); },
                testing::ThrowsMessage<std::runtime_error>(
                    StartsWith("Fehler beim Lesen der XML-Daten (XPath: a/c): Fehler beim Einlesen")));
}

}  // namespace
}  // namespace tesk::util::xml
