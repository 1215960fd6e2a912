/*
 * Formats single fields through the formatter that the registry finds for their format name, and
 * checks both results: the text to print and the text for the Kennzahl. A fake field, the state,
 * the year 2025 and the current view go into each call. Variables in the state supply the yes and
 * no texts and turn on display texts. A value that cannot be converted is printed as stored, in
 * some cases with a message.
 */
#include "comp/teskquo2/print/formatter_registry.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

using namespace businesslogic::formatter;

class FormattersTest : public PrintTest {
public:
    /// "text|Kennzahl text"
    std::string format(const FieldFacts& facts) {
        const FakeField field(facts);
        // The year passed here completes dates that lack one: "03" with format MM prints as
        // 03.2025.
        const FormattedValue value =
            FormatterRegistry::instance().getFormatter(facts.feldformat).format({field, state, "2025", state.daten});
        return value.text + "|" + value.kennzahlText;
    }
};

TEST_F(FormattersTest, PrintsEachKindOfField) {
    const std::string cut = "/Anlage/0501903";
    // With two decimals, "1234567" has no separator, so its last two digits become the fraction:
    // 12.345,67. "1234.5" has one and keeps its single decimal. For the id in `cut`, the Kennzahl
    // text clips the range to 2025: 15.03.2024-30.06.2025 gives 01013006, and a range that ends in
    // 2024 gives keinWert. Under the default id both dates are kept whole.
    const std::vector<std::pair<FieldFacts, std::string>> cases = {
        {{"-1234567,89", "GeldBetragMitCent", "", 2}, "-1.234.567,89|-1.234.567,89"},
        {{"1234567", "Zahl", "", 2}, "12.345,67|12.345,67"},
        {{"1234.5", "Zahl", "", 2}, "1.234,5|1.234,5"},
        {{"7", "Zahl", "", 2}, "0,07|0,07"},
        {{"", "Zahl", "", 2}, "0,00|0,00"},
        {{"-123456", "GeldBetragOhneCent", "", 0}, "-123.456|-123.456"},
        {{"2025", "Zahl", "JJJJ"}, "2025|"},
        {{"5", "Zahl", "ha/a/m"}, "0/00/05|0/00/05"},
        {{"1234567", "Zahl", "ha/a/m"}, "123/45/67|123/45/67"},
        {{"03", "Datum", "MM"}, "03.2025|03.2025"},
        {{"3112", "Datum", "TTMM"}, "31.12.|"},
        {{"31.12.", "Datum", "TT.MM."}, "31.12.2025|3112"},
        {{"20251231", "Datum", "JJJJMMTT"}, "31.12.2025|"},
        {{"2", "Datum", "JJJJMMTT"}, "..2|"},
        {{"31.12.2025", "Datum", "TT.MM.JJJJ"}, "31.12.2025|31122025"},
        {{"15.03.2024-30.06.2025", "DatumBereich", "", -1, cut}, "15.03.2024-30.06.2025|01013006"},
        {{"15.03.2025-30.06.2026", "DatumBereich", "", -1, cut}, "15.03.2025-30.06.2026|15033112"},
        {{"15.03.2024-30.06.2024", "DatumBereich", "", -1, cut}, "15.03.2024-30.06.2024|keinWert"},
        {{"15.03.2024-30.06.2024", "DatumBereich"}, "15.03.2024-30.06.2024|1503202430062024"},
        {{"X", "Ja"}, "X (= Ja)|X"},
        {{"1", "JaNein"}, "1 (= Ja)|1"},
        {{"2", "JaNein"}, "2 (= Nein)|n2"},
        {{"false", "JaNein"}, "Nein|nfalse"},
        {{"12.25", "DATUM_MMJJ"}, "12.25|1225"},
        {{"91", "Steuernummer"}, "st/91|91"},
        {{"bad", "Steuernummer"}, "bad|bad"},
        {{"17", "EinheitswertAktenzeichen"}, "az/17|17"},
        {{"a@xn--mller-kva.example", "EMail"}, "a@müller.example|a@xn--mller-kva.example"},
    };
    // ${wert} is replaced by the stored value. There is no k_true_kennzahltext, so yes keeps its
    // plain value for the Kennzahl, while no turns "2" into "n2".
    state.globals = FakeVariables({{"k_true_drucktext", "${wert} (= Ja)"},
                                   {"k_false_drucktext", "${wert} (= Nein)"},
                                   {"k_false_kennzahltext", "n${wert}"}});
    // Makes "1" the yes value of JaNein, which is why "2" prints as no.
    state.locals.setStringVariable("jaWert", "1");
    // Needed before format(), which passes state.daten on; the conversions to "st/91" and "az/17"
    // depend on it.
    view();
    for (const auto& [field, expected] : cases) {
        EXPECT_EQ(format(field), expected) << field.feldformat;
    }
    EXPECT_THAT(host.lines, IsEmpty());
}

// No view is made here, so state.daten is null and "17", which becomes "az/17" in the test above,
// cannot be converted.
TEST_F(FormattersTest, PrintsTheStoredValueAndSaysWhy) {
    const std::vector<std::pair<FieldFacts, std::string>> cases = {
        {{"1234", "zahl"}, "4 Unbekanntes Feldformat: zahl. Es wird das Feldformat 'String' verwendet."},
        {{"17", "EinheitswertAktenzeichen"}, "4 VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen"},
        {{"a@xn--!.example", "EMail"}, "4 VordefiniertFormatter: Dekodierung"},
        {{"a@xn--e1afmkfd.example", "EMail"}, "3 VordefiniertFormatter: Die E-Mail-Addresse"},
    };
    for (const auto& [field, line] : cases) {
        // Each row expects exactly one line, so those of the row before must go first.
        forgetReports();
        EXPECT_EQ(format(field), field.wert + "|" + field.wert);
        EXPECT_THAT(host.lines, ElementsAre(StartsWith(line)));
    }
}

TEST_F(FormattersTest, PrintsDisplayTextsOnlyWhereTheTemplateAsks) {
    const FieldFacts field{.wert = "2", .feldformat = "Enumeration", .kennung = "/EUER/Allg/E6000603"};
    view();
    EXPECT_EQ(format(field), "2|2");
    state.locals.setStringVariable("oberflaechenwertDrucken", "");
    // The pattern has to match the whole result: the display text replaces the printed value, but
    // the Kennzahl part stays "2".
    EXPECT_THAT(format(field), testing::MatchesRegex(".*Gewerbe.*\\|2"));
}

}  // namespace
}  // namespace tesk::quo2::test
