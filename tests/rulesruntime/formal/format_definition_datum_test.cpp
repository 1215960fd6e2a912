/*
 * Checks single dates: validation against layout, calendar and lower limit, conversion to and from
 * a presented layout, and the date value handed to rules. Findings under datumFormatFalsch mean a
 * text that does not fit the layout or a day the calendar lacks; datumFalsch means a readable date
 * the field does not admit.
 */
#include "rulesruntime/formal/format_definition_datum.h"

#include <string>
#include <vector>

#include "rulesruntime/formal/date_time.h"
#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

TEST(FormatDefinitionDatum, SaysWhyATextIsNoDate) {
    FormatCheck check;
    // 31.04.1899 breaks both the calendar and the limit: the key is that of the calendar fault,
    // while the message names the year 1900.
    check.expect(FormatDefinitionDatum({"dd.MM.yyyy", true}),
                 {{"01.01.1900"},
                  {"29.02.2024"},
                  {"31.12.1899", "datumFalsch", "nach dem Jahr 1900"},
                  {"31.04.1899", "datumFormatFalsch", "nach dem Jahr 1900"},
                  {"31.04.2025", "datumFormatFalsch", "'31.04.2025' ist kein gültiges Datum, weil es den Tag '31' im"},
                  {"15.13.2025", "datumFormatFalsch", "'13' ist keine gültige Monatsangabe"},
                  {"29.02.2025", "datumFormatFalsch", "weil 2025 kein Schaltjahr"}});
    check.expect(FormatDefinitionDatum({"dd.MM.yyyy"}),
                 {{"16.10.1583"}, {"15.10.1583", "datumFalsch", "ab dem 16.10.1583"}});
    // A layout without a year borrows the tax year 2025, which is why 29.02. fails and the message
    // shows a full date. The final dot is required.
    check.expect(FormatDefinitionDatum({"dd.MM."}),
                 {{"31.12."},
                  {"31.12", "datumFormatFalsch", "Datum TT.MM. ein."},
                  {"31.12.2025", "datumFormatFalsch"},
                  {"29.02.", "datumFormatFalsch", "'29.02.2025' ist keine gültige Tagesangabe, weil 2025"}});
}

TEST(FormatDefinitionDatum, AnswersMalformedTextsWithTheLayoutAlone) {
    const FormatDefinitionDatum format({"dd.MM.yyyy", true});
    FormatCheck check;
    // Month 13 gets a message of its own in the test above, but month 20 and day 40 count as not
    // fitting the layout. Invalid UTF-8 and a very long text must end in the same finding, not in
    // an exception.
    for (const std::string& text :
         std::vector<std::string>{"1.5.2025", "00.05.2024", "40.01.2025", "01.20.2025", "", "..", "01-01-2025",
                                  "\xFF\xFE", std::string(100'000, '1')}) {
        check.expect(format, {{text, "datumFormatFalsch"}});
        EXPECT_EQ(check.findings().at(0).text, "'$F$': Bitte geben Sie ein gültiges Datum TT.MM.JJJJ ein.");
    }
}

TEST(FormatDefinitionDatum, AdmitsOpenPartsByItsKind) {
    FormatCheck check;
    // This kind lets the day be 00 but not the month, and a month that is given is still checked.
    check.expect(FormatDefinitionDatum({"dd.MM.yyyy", true, Teilbekanntheit::TagOptional}),
                 {{"00.05.2024"},
                  {"05.00.2024", "datumFalsch", "'00' für den Monat"},
                  {"00", "datumFormatFalsch"},
                  {"00.13.2024", "datumFormatFalsch", "'13'"}});
    // This kind admits zeros in day, month and year together.
    check.expect(FormatDefinitionDatum({"dd.MM.yyyy", true, Teilbekanntheit::JahrOptional}), {{"00.00.0000"}});
}

TEST(FormatDefinitionDatum, FollowsThePresentedLayout) {
    const FormatDefinitionDatum date({"dd.MM.yyyy", false, Teilbekanntheit::TagOptional});
    FormatCheck iso(dateSettings("JMT", "-"));
    // Validation expects the presented layout, so the internal one is refused.
    iso.expect(date, {{"2025-12-31"}, {"31.12.2025", "datumFormatFalsch", "JJJJ-MM-TT"}});
    iso.expectConversion(date, "31.12.2025", "2025-12-31");
    iso.expectConversion(date, "00.05.2025", "2025-05-00");
    iso.expectConversion(date, "", "");

    const FormatDefinitionDatum dayAndMonth({"dd.MM."});
    // With optional zeros the final separator is optional too: "1.2" and "1.2." are both read,
    // while the written form is "01.02" without the dot.
    FormatCheck loose(dateSettings("TMJ", ".", "j"));
    loose.expect(dayAndMonth, {{"1.2"}, {"1.2."}, {"1", "datumFormatFalsch", "Datum TT.MM ein"}});
    EXPECT_EQ(loose.toInternal(dayAndMonth, "1.2."), "01.02.");
    loose.expectConversion(dayAndMonth, "01.02.", "01.02");
}

TEST(FormatDefinitionDatum, GivesRulesTheDateOfAStoredText) {
    const FormatDefinitionDatum partial({"dd.MM.yyyy", false, Teilbekanntheit::JahrOptional});
    // An open day and an open month count as 1.
    EXPECT_TRUE(partial.toDate("00.00.2024", 2025) == makeDate(1, 1, 2024));
    // An open year gives no value, whereas an impossible day gives a value that is not a date, so
    // a caller must test for both.
    EXPECT_FALSE(partial.toDate("00.00.0000", 2025).has_value());
    EXPECT_TRUE(partial.toDate("31.04.2024", 2025).value().is_not_a_date_time());
    EXPECT_TRUE(FormatDefinitionDatum({"dd.MM."}).toDate("30.06.", 2025) == makeDate(30, 6, 2025));
}

TEST(FormatDefinitionDatum, PublishesItsLayout) {
    const FormatDefinitionDatum format({"yyyy-MM-dd'T'HH"});
    EXPECT_EQ(getProperty<std::string>(format, "Format"), "JJJJ-MM-TT'T'HH");
    // The quotes around T are published in the layout but not counted: 10 for the date, 1 for T
    // and 2 for the hour make 13.
    EXPECT_EQ(getProperty<int>(format, "MaxLaenge"), 13);
}

}  // namespace
}  // namespace vestrarules_54_0
