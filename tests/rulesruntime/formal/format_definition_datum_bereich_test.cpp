/*
 * Checks ranges made of two dates and a separator. The key of a finding tells a missing separator,
 * a malformed date, a date below the lower limit and a reversed range apart, and the message says
 * whether the start or the end is meant.
 */
#include "rulesruntime/formal/format_definition_datum_bereich.h"

#include <string>

#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

TEST(FormatDefinitionDatumBereich, SaysWhatIsWrongWithARange) {
    FormatCheck check;
    // A range of one day is valid, so the end may equal the start. A lone "-" does contain the
    // separator and therefore fails on its empty dates.
    check.expect(
        FormatDefinitionDatumBereich({"dd.MM.yyyy", false, "-"}),
        {{"05.05.2025-05.05.2025"},
         {"01.01.1899-31.12.1899"},
         {"01.01.2025", "datumBereichTrennerFehlt", "Datumsbereich TT.MM.JJJJ-TT.MM.JJJJ ein."},
         {"-", "datumBereichFormatFalsch"},
         {"01.01.2025-", "datumBereichFormatFalsch"},
         {"31.12.2025-01.01.2025", "datumBereichNichtGueltig"},
         {"01.13.2025-01.01.2026", "datumBereichFormatFalsch", "Startdatum: '13'"},
         {"01.01.2025-29.02.2025", "datumBereichFormatFalsch", "Enddatum: '29.02.2025' ist keine gültige Tagesangabe"},
         {"01.01.1500-31.12.1500", "datumBereichDatumFalsch", "16.10.1583"}});
    // The flag raises the lower limit from 16.10.1583 to the year 1900.
    check.expect(FormatDefinitionDatumBereich({"dd.MM.yyyy", true, "-"}),
                 {{"01.01.1500-31.12.2025", "datumBereichDatumFalsch", "Jahr 1900"}});
}

TEST(FormatDefinitionDatumBereich, ReportsBothFaultyDates) {
    FormatCheck check;
    const FormatDefinitionDatumBereich format({"dd.MM.yyyy", false, "-"});
    // A faulty start does not stop the check of the end, which gets a finding of its own.
    EXPECT_EQ(format.validate(check.makeContext("31.04.2025-31.06.2025")), ValidationOutcome::Invalid);
    ASSERT_EQ(check.findings().size(), 2U);
    EXPECT_THAT(check.findings()[0].text, testing::HasSubstr("Startdatum: '31.04.2025'"));
    EXPECT_THAT(check.findings()[1].text, testing::HasSubstr("Enddatum: '31.06.2025'"));
}

TEST(FormatDefinitionDatumBereich, CrossesTheTurnOfTheYearOnlyIfTheFieldDoes) {
    FormatCheck check;
    // Without years both dates count in the same year, so December to January runs backwards.
    check.expect(FormatDefinitionDatumBereich({"dd.MM.", false, "-"}), {{"01.12.-31.01.", "datumBereichNichtGueltig"}});
    const FormatDefinitionDatumBereich crossing({"dd.MM.", false, " bis ", Jahreswechsel::AnfangImVorjahr});
    // The start lies in the year before the tax year 2025, and 2024 has a 29.02.
    check.expect(crossing, {{"29.02. bis 31.01."}});
    // The presented range joins its dates by the slash of dateSettings() in place of the field's
    // own " bis ".
    FormatCheck(dateSettings("MTJ", "-")).expectConversion(crossing, "29.02. bis 31.01.", "02-29/01-31");
}

TEST(FormatDefinitionDatumBereich, OrdersByTheStartAndPublishesBothDates) {
    const FormatDefinitionDatumBereich format({"dd.MM.yyyy", false, "-"});
    // The starts are equal, and the differing ends do not count.
    EXPECT_EQ(format.compare("01.01.2025-31.12.2025", "01.01.2025-31.01.2025"), 0);
    EXPECT_EQ(format.compare("02.01.2025-03.01.2025", "01.01.2025-31.12.2025"), 1);
    EXPECT_EQ(getProperty<std::string>(format, "Format"), "TT.MM.JJJJ-TT.MM.JJJJ");
    // Two dates of 10 characters and a separator of 1 make 21.
    EXPECT_EQ(getProperty<int>(format, "MinLaenge"), 21);
}

}  // namespace
}  // namespace vestrarules_54_0
