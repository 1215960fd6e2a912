/*
 * Builds display settings from key and value pairs and checks three things: which invalid setting
 * is reported, how parameters are looked up, and which date patterns and lengths follow from the
 * settings. Validation happens while the settings object is made, so the later queries work on
 * settings that were accepted.
 */
#include "rulesruntime/formal/darstellungs_information.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

TEST(DarstellungsInformation, RejectsTheFirstInvalidSetting) {
    // Several rows contain more than one mistake and thereby fix the order of the checks. The
    // first has a bad order, a blank as separator and the value 'ja', yet the order is reported;
    // the third shows that 'ja' is reported before the blank.
    const std::vector<std::pair<Settings, std::string_view>> cases = {
        {dateSettings("DMY", " ", "ja"), "Ungueltige Reihenfolge 'DMY' fuer Datumsbestandteile."},
        {dateSettings("TTJ", "."), "Ungueltige Reihenfolge 'TTJ'"},
        {dateSettings("TMJ", " ", "ja"), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {dateSettings("TMJ", " "), "Datumstrenner darf nicht das Leerzeichen sein"},
        {dateSettings("TMJ", ".."), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {{{"DatumBereichTrenner", ""}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", "."}, {"DezimalTrenner", ";"}}, "Wenn fuer einen der Schluessel"},
        {dateSettings("TMJ", "", "j"), "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {dateSettings("TMJ", "/"), "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {{{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(
            [&] { makeDarstellung(row.first); },
            testing::ThrowsMessage<UngueltigeDarstellungsInformationException>(testing::StartsWith(row.second)));
    }
}

TEST(DarstellungsInformation, KeepsSettingsByKeyAndContext) {
    DarstellungsParameter parameter;
    parameter.setWert("WertWahr", "Druck", "X");
    parameter.setParameter("WertFalsch", "no");
    parameter.setParameter("WertFalsch", "nein");
    parameter.setParameter("KonvertiereSteuernummer", "ja");
    EXPECT_THROW(parameter.setParameter("", "j"), std::runtime_error);

    const DarstellungsInformation darstellung(',', parameter, 2025);
    // The value was stored for the context Druck alone, so asking without a context gives the text
    // "null".
    EXPECT_EQ(darstellung.getWertWahr(), "null");
    EXPECT_EQ(darstellung.getWert("WertWahr", "Druck"), "X");
    EXPECT_EQ(darstellung.getWertFalsch(), "nein");
    // The value 'ja' does not switch the option on.
    EXPECT_FALSE(darstellung.konvertiereSteuernummer());
}

TEST(DarstellungsInformation, DerivesPatternsAndLengthsOfDates) {
    const DarstellungsInformation loose = makeDarstellung(dateSettings("JTM", ".", "j"));
    // Optional zeros reduce day and month to one letter, and the order JTM moves the year to the
    // front.
    EXPECT_EQ(loose.getDatumsmuster("dd.MM.yyyy"), "yyyy.d.M");
    EXPECT_EQ(loose.getDatumsmuster("dd.MM. HH"), "dd.MM. HH");
    // The shortest form is "1.1" with 3 characters; the longest has two digits twice and two
    // points, which makes 6.
    EXPECT_EQ(loose.getMinLaengeDatum("dd.MM."), 3);
    EXPECT_EQ(loose.getMaxLaengeDatum("dd.MM."), 6);
    // Two dates of 10 characters and a one-character separator from the settings give 21; the "
    // bis " passed in is not counted. Without settings it is, as the last check shows: 6 + 5 + 6 =
    // 17.
    EXPECT_EQ(loose.getMaxLaengeDatumBereich("dd.MM.yyyy", " bis "), 21);
    EXPECT_FALSE(makeDarstellung(dateSettings("MTJ", ".")).isStandardDatumsformat("dd.MM."));
    EXPECT_EQ(makeDarstellung(dateSettings("TMJ", "")).getDatumsmuster("dd.MM.yyyy"), "ddMMyyyy");
    EXPECT_EQ(makeDarstellung().getMinLaengeDatumBereich("dd.MM.", " bis "), 17);
}

}  // namespace
}  // namespace vestrarules_54_0
