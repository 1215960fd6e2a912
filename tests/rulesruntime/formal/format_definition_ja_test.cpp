/*
 * Checks a field that takes the text for yes alone. The setting WertWahr replaces that text, after
 * which the stored "1" is refused; an empty text converts to itself.
 */
#include "rulesruntime/formal/format_definition_ja.h"

#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

TEST(FormatDefinitionJa, AcceptsOnlyTheTextForYes) {
    const FormatDefinitionJa format({"1"});
    FormatCheck().expect(format, {{"1"}, {"2", "feldJaFalsch", "Es darf nur '1' (für Ja) eingetragen werden."}});

    FormatCheck check(Settings{{"WertWahr", "ja"}});
    check.expect(format, {{"ja"}, {"1", "feldJaFalsch", "'ja'"}});
    check.expectConversion(format, "1", "ja");
    check.expectConversion(format, "", "");
}

}  // namespace
}  // namespace vestrarules_54_0
