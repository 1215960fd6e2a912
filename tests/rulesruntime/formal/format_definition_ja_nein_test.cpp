/*
 * Checks a field with one stored text for yes and one for no, where the settings WertWahr and
 * WertFalsch can replace either in the presentation.
 */
#include "rulesruntime/formal/format_definition_ja_nein.h"

#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

TEST(FormatDefinitionJaNein, AcceptsThePresentedTexts) {
    const FormatDefinitionJaNein format({"1", "2"});
    FormatCheck().expect(format, {{"1"}, {"2"}, {"0", "feldJaNeinFalsch", "'1' (für Ja) oder '2' (für Nein)"}});

    // Yes keeps its stored text, while the stored "2" is refused once "nein" stands for it.
    FormatCheck onlyNo(Settings{{"WertFalsch", "nein"}});
    onlyNo.expect(format, {{"1"}, {"nein"}, {"2", "feldJaNeinFalsch", "'1' (für Ja) oder 'nein'"}});
    onlyNo.expectConversion(format, "2", "nein");
    onlyNo.expectConversion(format, "null", "null");

    const FormatCheck swapped({{"WertWahr", "2"}, {"WertFalsch", "1"}});
    // Replacing one text after the other would turn "1" into "2" and back again.
    swapped.expectConversion(format, "1", "2");
    swapped.expectConversion(format, "2", "1");
}

TEST(FormatDefinitionJaNein, OrdersYesFirstAndMeasuresBothTexts) {
    const FormatDefinitionJaNein format({"wahr", "no"});
    EXPECT_EQ(format.compare("wahr", "no"), -1);
    // Texts other than the one for yes rank alike.
    EXPECT_EQ(format.compare("no", "x"), 0);
    EXPECT_EQ(getProperty<int>(format, "MinLaenge"), 2);
    EXPECT_EQ(getProperty<int>(format, "MaxLaenge"), 4);
}

}  // namespace
}  // namespace vestrarules_54_0
