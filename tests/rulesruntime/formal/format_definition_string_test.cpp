/*
 * Checks text fields: length, pattern and line breaks of free texts, and enumerations that come
 * from fixed lists or from a compressed table. An enumeration can pair its values with display
 * texts and categories, and validation, conversion, ordering and properties draw on these lists.
 */
#include "rulesruntime/formal/format_definition_string.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

#include "rulesruntime/meta/table_cache.h"
#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

using Texts = std::vector<std::string>;

constexpr auto kWerte = std::to_array<std::string_view>({"290", "110", "350"});
constexpr auto kDisplayTexts = std::to_array<std::string_view>({"Gesellschaft", "Einzeln", "Verein"});
constexpr auto kCategories = std::to_array<std::string_view>({"Gruppe", "Art"});
// Lists the categories value by value: 290 has PG and a, 110 has TID and b, 350 has KOE and c. The
// length must be 3 values times 2 categories, and a new value needs its entries at the same place.
constexpr auto kCategoryValues = std::to_array<std::string_view>({"PG", "a", "TID", "b", "KOE", "c"});
constexpr EnumerationFormatSatz kLegalForms{
    .werte = kWerte, .oberflaechenwerte = kDisplayTexts, .kategorien = kCategories, .kategorieWerte = kCategoryValues};

// Packs the text as a table named "Orte". The original length goes along because a zlib stream
// does not carry it.
ITableCache makeTables(const std::string& csv) {
    uLongf size = compressBound(csv.size());
    std::vector<unsigned char> data(size);
    compress(data.data(), &size, reinterpret_cast<const unsigned char*>(csv.data()), csv.size());
    // compress() has lowered size from the upper bound to the real length; without the cut, unused
    // bytes would follow the stream.
    data.resize(size);
    return ITableCache(std::array{CompressedTable{"Orte", csv.size(), data}});
}

TEST(FormatDefinitionString, CountsCodePointsAndLineBreaks) {
    FormatCheck check;
    // "äöü" counts as 3 although it takes 6 bytes. A cut-off byte at the end makes the text too
    // long instead of throwing. "abcd\r" is too long as well, so the line break is reported ahead
    // of the length.
    check.expect(FormatDefinitionString(StringFormatSatz{.minLaenge = 2, .maxLaenge = 3}),
                 {{"äöü"},
                  {"ä", "stringZuKurz", "Das Feld '$F$' muss mindestens 2 Zeichen enthalten."},
                  {"abcd", "stringZuLang", "maximal 3 Zeichen"},
                  {"ää\xC3", "stringZuLang"},
                  {"abcd\r", "stringMitNewline"},
                  {"a\nb", "stringMitNewline"}});
    // CR LF counts as one character, which makes 3 with a and b; two LF make 4.
    check.expect(FormatDefinitionString(StringFormatSatz{.maxLaenge = 3, .zeilenumbruchErlaubt = true}),
                 {{"a\r\nb"}, {"äöü"}, {"a\n\nb", "stringZuLang"}});
}

TEST(FormatDefinitionString, MatchesThePatternAsAWholeBeforeTheLength) {
    FormatCheck check;
    // "SO" contains matches but is none as a whole, and it is reported for the pattern although it
    // also exceeds the length of 1. "XY" matches and then fails on its length.
    check.expect(
        FormatDefinitionString(
            StringFormatSatz{.maxLaenge = 1, .muster = "S|O|XY", .fehlertext = "$Feld$: $Feld.Wert$?"}),
        {{"O"}, {"SO", "stringFalschesMuster", "$F$: SO?"}, {"\xFF", "stringFalschesMuster"}, {"XY", "stringZuLang"}});
    // A matcher that recurses for each repetition could exhaust the stack on a text this long.
    check.expect(FormatDefinitionString(StringFormatSatz{.muster = "([A-Z]|[0-9])+"}),
                 {{std::string(100'000, 'A') + "a", "stringFalschesMuster", "ungültigen Wert"}});
}

TEST(FormatDefinitionString, OnlyAClosedEnumerationRejectsOtherValuesAndOrdersByItsList) {
    const FormatDefinitionString closed(kLegalForms);
    const FormatDefinitionString open(OffeneEnumerationFormatSatz{.maxLaenge = 3, .werte = kWerte});
    FormatCheck check;
    // Without the conversion setting a display text is no valid entry.
    check.expect(closed,
                 {{"290"}, {"Verein", "stringFalschesMuster", "Das Feld '$F$' enthält einen ungültigen Wert."}});
    check.expect(open, {{"291"}, {"2900", "stringZuLang"}});
    // The closed enumeration ranks by position, so 290 precedes 110. Unlisted values come after
    // listed ones and tie among themselves.
    EXPECT_EQ(closed.compare("290", "110"), -1);
    EXPECT_EQ(closed.compare("000", "350"), 1);
    EXPECT_EQ(closed.compare("x", "y"), 0);
    // The open enumeration compares the texts themselves and ignores case; a text that is the
    // start of another precedes it.
    EXPECT_EQ(open.compare("290", "110"), 1);
    EXPECT_EQ(open.compare("abc", "ABC"), 0);
    EXPECT_EQ(open.compare("ab", "ABC"), -1);
}

TEST(FormatDefinitionString, ExchangesDisplayTextsOnRequest) {
    const FormatDefinitionString format(kLegalForms);
    FormatCheck check(Settings{{"KonvertiereEnumerationen", "j"}});
    // With the setting the display text takes the place of the stored value, which is then
    // refused.
    check.expect(format, {{"Verein"}, {"350", "stringFalschesMuster"}});
    // This enumeration has no display texts, so the stored value stays valid.
    check.expect(FormatDefinitionString(EnumerationFormatSatz{.werte = kWerte}), {{"350"}});
    check.expectConversion(format, "350", "Verein");
    check.expectConversion(format, "unlisted", "unlisted");
    FormatCheck().expectConversion(format, "350", "350");
}

TEST(FormatDefinitionString, PublishesCategoriesAndProperties) {
    const FormatDefinitionString format(kLegalForms);
    EXPECT_EQ(format.getCategoryValue("110", "Gruppe"), "TID");
    EXPECT_EQ(format.getCategoryValue("350", "Art"), "c");
    EXPECT_EQ(format.getCategoryValue("111", "Gruppe"), "");
    EXPECT_EQ(format.getCategoryValue("110", "Farbe"), "");
    EXPECT_EQ(getProperty<EnumerationCategoryValues>(format, "EnumerationCategoryValues").at("290").at("Gruppe"), "PG");
    EXPECT_EQ(getProperty<Texts>(format, "EnumerationWerte"), (Texts{"290", "110", "350"}));
    EXPECT_TRUE(format.getProperty("SValue").empty());

    const FormatDefinitionString plain(StringFormatSatz{.maxLaenge = 9, .minLaengeFeld = 2, .maxLaengeFeld = 8});
    // The lengths ending in Feld do not show in the properties, which give 1 and 9; getMaxLaenge()
    // does return the 8.
    EXPECT_EQ(getProperty<int>(plain, "MinLaenge"), 1);
    EXPECT_EQ(getProperty<int>(plain, "MaxLaenge"), 9);
    EXPECT_EQ(plain.getMaxLaenge(), 8);
    EXPECT_TRUE(plain.getProperty("Fehlertext").empty());
}

TEST(FormatDefinitionString, ReadsAnEnumerationFromATable) {
    // M has two rows. The first supplies its display text and the category value BY, yet the
    // second still counts for lookups in reverse: "Minga" is read as M, and NW finds M beside K.
    const ITableCache tables = makeTables("Ort;Ort_Display;Ort.Land\nM;München;BY\nK;Köln;NW\nM;Minga;NW\n");
    const auto categories = std::to_array<std::string_view>({"Ort.Land"});
    const FormatDefinitionString format({"", "Orte", "Ort", categories}, tables);
    FormatCheck().expect(format, {{"K"}, {"B", "stringFalschesMuster"}});
    EXPECT_EQ(format.getEnumeration().getWerte(), (Texts{"M", "K"}));
    EXPECT_EQ(getProperty<Texts>(format, "EnumerationOberflaechenwerte"), (Texts{"München", "Köln"}));
    // The column is "Ort.Land", but the category is asked for without the prefix.
    EXPECT_EQ(format.getCategoryValue("M", "Land"), "BY");
    EXPECT_EQ(format.getEnumerationCategoryValues({"NW"}), (std::set<std::string>{"K", "M"}));
    EXPECT_EQ(FormatCheck(Settings{{"KonvertiereEnumerationen", "j"}}).toInternal(format, "Minga"), "M");

    EXPECT_THROW(FormatDefinitionString({"", "Orte", "Stadt"}, tables), std::out_of_range);
    // The heading A occurs twice here, which is told apart from a column that does not exist.
    EXPECT_THROW(FormatDefinitionString({"", "Orte", "A"}, makeTables("A;A;A_Display\n1;2;x\n")),
                 std::invalid_argument);
}

}  // namespace
}  // namespace vestrarules_54_0
