/*
 * Checks the escaping of the five characters XML reserves; an entity already in the text is
 * escaped again.
 */
#include "rulesruntime/formal/escape_xml.h"

#include <gtest/gtest.h>

namespace vestrarules_54_0 {
namespace {

TEST(EscapeXml, ReplacesTheReservedCharactersOnly) {
    EXPECT_EQ(escapeXml("a<b & 'c'>\"ä\n&amp;"), "a&lt;b &amp; &apos;c&apos;&gt;&quot;ä\n&amp;amp;");
    EXPECT_EQ(escapeXml(""), "");
}

}  // namespace
}  // namespace vestrarules_54_0
