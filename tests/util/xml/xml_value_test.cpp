/*
 * Decodes raw XML content into text by resolving references, removing comments and unpacking CDATA
 * sections.
 */
#include "util/xml/xml_value.h"

#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace tesk::util::xml {
namespace {

TEST(XmlValue, ResolvesReferencesOutsideCommentsAndCdata) {
    // Decoding is a single pass, so &amp;lt; ends as &lt;. One bad reference empties the whole
    // value. The last case would wrap to 0x41, an A, in 32 bits and must still fail.
    constexpr std::pair<std::string_view, std::string_view> kCases[] = {
        {"A&amp;B&#x41;&#66;&LT;&gt;&apos;&quot;", "A&BAB<>'\""},
        {"&#xe4;&#x1F600;&#128512;", "ä😀😀"},
        {"&amp;lt;", "&lt;"},
        {"a<!-- b & c -->d", "ad"},
        {"a<!-- never closed", "a"},
        {"&lt;!-- kept --&gt;", "<!-- kept -->"},
        {"a<![CDATA[&amp; & <!-- b -->]]]>c", "a&amp; & <!-- b -->]c"},
        {"<!-- <![CDATA[ -->a<b x='1'/>\r\n", "a<b x='1'/>\r\n"},
        {"a<?p & <!-- ?>b", "a<?p & <!-- ?>b"},
        {"a&nbsp;", ""},
        {"a&#X41;", ""},
        {"a&#4x;", ""},
        {"a&#65", ""},
        {"a&#x110000;", ""},
        {"a&#x100000041;", ""},
    };
    for (const auto& [source, text] : kCases) {
        EXPECT_EQ(decodeValue(source), text) << source;
    }
}

TEST(XmlValue, SwitchesEachStepOffByItself) {
    constexpr std::string_view kSource = "&lt;<!-- &lt; --><![CDATA[<!-- a -->]]>";
    // References inside a comment that is kept stay unresolved.
    EXPECT_EQ(decodeValue(kSource, {.removeComments = false}), "<<!-- &lt; --><!-- a -->");
    // With references left alone, the CDATA markers stay as well.
    EXPECT_EQ(decodeValue(kSource, {.resolveReferences = false}), "&lt;<![CDATA[<!-- a -->]]>");
}

}  // namespace
}  // namespace tesk::util::xml
