/*
 * Replaces the content of matched elements while the rest of the document is copied byte for byte.
 * Replacements come from fixed text or from a function held in a registry, which afterwards tells
 * where each one lies in the output.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "util/xml/transformation_registry.h"
#include "util/xml/xerces_session.h"
#include "util/xml/xml_reader.h"

namespace tesk::util::xml {
namespace {

using testing::ElementsAre;

class XmlRewriterTest : public testing::Test {
    XercesSession session_;
};

// The brackets make visible what content the function was given, even when that is empty.
class Bracket final : public ITransformationFunction {
public:
    std::string transform(std::string_view content) override { return '[' + std::string(content) + ']'; }
};

TEST_F(XmlRewriterTest, ReplacesContentAndNothingElse) {
    struct Case {
        std::string_view document, path, rewritten;
    };
    // An empty tag is opened up by dropping just its slash, so the space before it stays, and the
    // new end tag repeats the prefix. With //a the outer element is replaced and the inner one
    // vanishes with it.
    constexpr Case kCases[] = {
        {"<r><a>1</a><b/><a><c/></a><a></a></r>", "r/a", "<r><a>x</a><b/><a>x</a><a>x</a></r>"},
        {"<r xmlns:p='u'><p:a y='/>' /></r>", "/r/a", "<r xmlns:p='u'><p:a y='/>' >x</p:a></r>"},
        {"\xEF\xBB\xBF<!-- ä --><r>1</r>\r\n", "r", "\xEF\xBB\xBF<!-- ä --><r>x</r>\r\n"},
        {"<r><a>1<a>2</a>3</a></r>", "//a", "<r><a>x</a></r>"},
        {"<r> <a>1</a> </r>", "r/b", "<r> <a>1</a> </r>"},
    };
    for (const auto& [document, path, rewritten] : kCases) {
        EXPECT_EQ(transformXml(document, path, "x"), rewritten);
    }
}

TEST_F(XmlRewriterTest, RecordsWhereEachReplacementLies) {
    Bracket bracket;
    TransformationRegistry registry;
    registry.addTransformation("r/a", bracket);
    const std::size_t emptied = registry.addStaticTransformation("r/b", "");
    std::string output;
    ASSERT_FALSE(readXmlResultSet("<r><a>&lt;</a><b/><a/></r>", XPathQuery(), {}, registry, output).hasError());
    // The function receives &lt; undecoded. Empty text leaves <b/> in its short form.
    EXPECT_EQ(output, "<r><a>[&lt;]</a><b/><a>[]</a></r>");
    // Offsets and lengths are bytes in the output: "<r><a>" takes 6 bytes, and the second pair of
    // brackets starts at 23.
    EXPECT_THAT(registry.getReplacements("r/a"), ElementsAre(Replacement{6, 6}, Replacement{23, 2}));
    // An empty replacement has length 0 and lies just after the tag <b/>, which spans 16 to 20.
    EXPECT_THAT(registry.getReplacements(emptied), ElementsAre(Replacement{20, 0}));
    // The lookup compares path text as registered, so /r/a does not find r/a.
    EXPECT_TRUE(registry.getReplacements("/r/a").empty());
    EXPECT_TRUE(registry.getReplacements(emptied + 1).empty());
}

TEST_F(XmlRewriterTest, ThrowsForAMalformedDocument) {
    // The match was complete before the end tag of r turned out to be missing, but the call throws
    // and returns no partial text.
    EXPECT_THAT(
        [] { return transformXml("<r><a>1</a>", "r/a", "x"); },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
            "Fehler beim Transformieren der XML-Daten (XPath: r/a): Fehler beim Einlesen der XML-Daten in Zeile 1")));
}

}  // namespace
}  // namespace tesk::util::xml
