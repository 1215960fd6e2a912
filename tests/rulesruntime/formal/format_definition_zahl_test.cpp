/*
 * Checks number fields, whose rules come from one ZahlFormatSatz: sign, zero, digits before and
 * after the decimal separator, lengths and bounds. Validation stops at the first fault, so rows
 * that break several rules pin the order of the tests. The same settings also choose the wording,
 * which is why parts of the messages are compared next to the keys.
 */
#include "rulesruntime/formal/format_definition_zahl.h"

#include <string>

#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

// Describes an amount with cents. The longest one without a sign has 12 digits, a separator and 2
// decimals, which makes 15 characters; where a minus is allowed, "-999999999999,99" with its 16
// still passes.
constexpr ZahlFormatSatz amount(bool minus, bool zero) {
    return {.minusErlaubt = minus,
            .nullErlaubt = zero,
            .maxVorkommastellen = 12,
            .nachkommastellen = 2,
            .nachkommastellenBis = 2,
            .minLaenge = 4,
            .maxLaenge = 15,
            .geldBetrag = true};
}

TEST(FormatDefinitionZahl, ReportsTheFirstFaultOfAnAmount) {
    // The order shows in rows with several faults. "+5.00" is reported for its point, so a plus is
    // named only if the rest is well formed. A million digits fail on the length, while 15 digits
    // fit it and fail on the missing separator before their number counts. "-05" is reported for
    // the sign, ahead of the missing decimals and the leading zero. "0234567890123,00" has 13
    // digits before the comma, and that comes before its leading zero.
    FormatCheck().expect(
        FormatDefinitionZahl(amount(false, true)),
        {
            {"0,00"},
            {"0,50"},
            {"999999999999,99"},
            {"+5,00", "zahlMitPlus", "Feld '$F$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen"},
            {"+5.00", "zahlHatUngueltigeZeichen"},
            {"5.00", "zahlHatUngueltigeZeichen",
             "Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte"},
            {"", "zahlHatUngueltigeZeichen"},
            {"-", "zahlHatUngueltigeZeichen"},
            {"5,", "zahlHatUngueltigeZeichen"},
            {",50", "zahlHatUngueltigeZeichen"},
            {"1,0,0", "zahlHatUngueltigeZeichen"},
            {"+-1,00", "zahlHatUngueltigeZeichen"},
            {"\xFF", "zahlHatUngueltigeZeichen"},
            {"-12345678901234,00", "stelligkeitZuLang", "maximal 15 Stellen"},
            {std::string(1'000'000, '9'), "stelligkeitZuLang"},
            {"123456789012345", "zahlOhneDezimalTrenner"},
            {"-0,00", "zahlMitVorzeichen"},
            {"-05", "zahlMitVorzeichen"},
            {"5,0", "zahlFalscheAnzahlNachkommastellen"},
            {"5,000", "zahlFalscheAnzahlNachkommastellen"},
            {"0234567890123,00", "zahlZuvieleVorkommastellen", "maximal 12 Vorkommastellen enthalten"},
            {"05,00", "zahlHatFuehrendeNullen"},
        });
}

TEST(FormatDefinitionZahl, WordsSignAndZeroByWhatTheFieldAllows) {
    FormatCheck check;
    // Where a minus is allowed, a negative zero has a key of its own, since the sign as such is no
    // fault. The messages then name the negative form beside the positive one.
    check.expect(
        FormatDefinitionZahl(amount(true, true)),
        {
            {"-999999999999,99"},
            {"-0,01"},
            {"-0,00", "zahlNullEnthaeltVorzeichen",
             "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingegeben"},
            {"+1,00", "zahlMitPlus", "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingetragen"},
            {"-05,00", "zahlHatFuehrendeNullen"},
            {"1", "zahlOhneDezimalTrenner", "'0,00' oder '-0,00'"},
            {"1234567890123,00", "zahlZuvieleVorkommastellen", "12 Vorkommastellen und ein negatives Vorzeichen"},
        });
    // A field that forbids zero asks for a value other than 0 if it allows a minus, and for one
    // greater than 0 if it does not.
    check.expect(FormatDefinitionZahl(amount(true, false)), {{"-0,00", "zahlIstNull", "ungleich 0"}});
    // Zero is reported ahead of the leading zero in "00,00" and ahead of the sign and the missing
    // decimals in "-0".
    check.expect(FormatDefinitionZahl(amount(false, false)),
                 {{"00,00", "zahlIstNull", "größer als 0"}, {"-0", "zahlIstNull"}});
    // Zero is allowed unless a field forbids it, so here the sign is the fault.
    check.expect(FormatDefinitionZahl({.nachkommastellen = 0}), {{"-0", "zahlMitVorzeichen", "Werte müssen ohne"}});
}

TEST(FormatDefinitionZahl, WordsDecimalsByTheirKind) {
    FormatCheck check;
    // Without decimals the separator itself is the fault, whatever follows it, and the digit limit
    // is worded as plain places.
    check.expect(FormatDefinitionZahl({.fuehrendeNullenErlaubt = true, .maxVorkommastellen = 3, .nachkommastellen = 0}),
                 {{"007"},
                  {"1,5", "zahlHatDezimalTrenner", "ganzzahligen"},
                  {"x", "zahlHatUngueltigeZeichen", "ganzzahligen"},
                  {"1234", "zahlZuvieleVorkommastellen", "maximal 3 Stellen enthalten"}});
    check.expect(FormatDefinitionZahl({.minusErlaubt = true, .maxVorkommastellen = 1, .nachkommastellen = 3}),
                 {{"1,234"},
                  {"1,23", "zahlFalscheAnzahlNachkommastellen", "'0,000' oder '-0,000' mit genau 3"},
                  {"12,345", "zahlZuvieleVorkommastellen", "1 Vorkommastellen und ein"}});
    // An upper limit alone means 0 to 2 decimals, so the separator may be missing.
    check.expect(FormatDefinitionZahl({.nachkommastellenBis = 2}),
                 {{"1"}, {"1,2"}, {"1,234", "zahlFalscheAnzahlNachkommastellen", "mit 0 bis 2 Nachkommastellen"}});
    // With at least 2 decimals the separator is required, and its absence has a different key from
    // a wrong count.
    check.expect(FormatDefinitionZahl({.nachkommastellen = 2, .nachkommastellenBis = 3}),
                 {{"1,234"}, {"1", "zahlOhneDezimalTrenner"}, {"1,2", "zahlFalscheAnzahlNachkommastellen", "2 bis 3"}});
    // With neither limit set, the number of decimals is open.
    check.expect(FormatDefinitionZahl({}), {{"1,23456"}, {"x", "zahlHatUngueltigeZeichen", "muss eine Zahl sein"}});
    check.expect(FormatDefinitionZahl({.nachkommastellen = 0, .geldBetrag = true}),
                 {{"1,00", "zahlHatDezimalTrenner", "Volle Geldbeträge"}});
}

TEST(FormatDefinitionZahl, EnforcesLengthsAndBounds) {
    // Lengths come before bounds: "1" is also below 10.5, and "10000,00" with its 8 characters is
    // also above 1260. Both bounds are inclusive, as "10,50" and "1260" pass. They are given with
    // a point and appear in the messages with the presented separator.
    FormatCheck().expect(FormatDefinitionZahl({.nachkommastellenBis = 2,
                                               .minLaengePruefung = 2,
                                               .maxLaengePruefung = 7,
                                               .minWert = "10.5",
                                               .maxWert = "1260.00"}),
                         {{"10,50"},
                          {"1260"},
                          {"1", "zahlZuKurz", "mindestens 2 Zeichen"},
                          {"10000,00", "zahlZuLang", "maximal 7 Zeichen"},
                          {"10,49", "zahlZuKlein", "größer oder gleich 10,5 sein"},
                          {"1260,01", "zahlZuGross", "gleich 1260,00 sein"}});
}

TEST(FormatDefinitionZahl, FollowsThePresentedSeparator) {
    const FormatDefinitionZahl format(amount(true, true));
    const Settings point = {{"DezimalTrenner", "."}};
    FormatCheck check(point);
    // The comma is now the character that does not belong, and the message warns of commas instead
    // of points.
    check.expect(format, {{"1.50"},
                          {"1,50", "zahlHatUngueltigeZeichen",
                           "'-0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Kommata"}});
    check.expectConversion(format, "1,50", "1.50");
    EXPECT_EQ(format.getEmptyValueText(makeDarstellung(point)), "0.00");
    // The text for an empty value shows required decimals only: two fixed ones give "0.00", up to
    // two give "0".
    EXPECT_EQ(FormatDefinitionZahl({.nachkommastellenBis = 2}).getEmptyValueText(makeDarstellung()), "0");
    // The presented separator is already the internal comma, so there is nothing to convert and no
    // value comes back.
    EXPECT_FALSE(format.convertIfNeeded("1,50", makeDarstellung(), Conversion::ToInternal, nullptr));
}

TEST(FormatDefinitionZahl, OrdersByAmountAndPublishesItsProperties) {
    const FormatDefinitionZahl format(amount(false, true));
    // Compared as texts, "10,5" would precede "9,75"; the amounts decide.
    EXPECT_EQ(format.compare("10,5", "9,75"), 1);
    EXPECT_EQ(format.compare("-2", "1"), -1);
    // Point and comma are both read as the separator, and trailing zeros make no difference.
    EXPECT_EQ(format.compare("1.0", "1,00"), 0);
    EXPECT_FALSE(format.allowsNegative());
    EXPECT_EQ(getProperty<int>(format, "MaxLaenge"), 15);
    EXPECT_EQ(getProperty<int>(format, "Nachkommastellen"), 2);
    // An open number of decimals is published as 0, the same as for a whole number.
    EXPECT_EQ(getProperty<int>(FormatDefinitionZahl({}), "Nachkommastellen"), 0);
    EXPECT_EQ(getProperty<std::string>(format, "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(FormatDefinitionZahl({.nachkommastellen = 0, .geldBetrag = true}).getFeldtyp(), "GeldBetragOhneCent");
    EXPECT_TRUE(format.getProperty("Format").empty());
}

}  // namespace
}  // namespace vestrarules_54_0
