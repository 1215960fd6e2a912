// The texts for the keys of legal forms and of religions.
// Constant tables; threads may share them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tesk::print2 {

// Pairs a number with its printed text. The text is a view of a string literal, which lasts as
// long as the program, so a row or a text may be copied and kept. A view of a temporary
// std::string in a row would dangle.
struct RechtsformText {
    // A number, unlike the key of ReligionText. The values in the table run from 11 to 99, so
    // there is no leading zero to lose.
    std::int32_t key;
    std::string_view text;
};

// The rows ascend by key and no key occurs twice, but there are gaps: 16 is followed by 19, and 29
// by 31. A key can therefore not serve as an index, and a search must allow for finding nothing.
// std::to_array takes the length from the rows, so a new row needs no count to be adjusted.
inline constexpr auto kRechtsformTexts = std::to_array<RechtsformText>({
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
     "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
     "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
});

// Separates the two text columns of ReligionText: 2011 is the last year for oldText and 2012 the
// first for newText. Key "11", for example, changes from "keine Religion" to "nicht
// kirchensteuerpflichtig".
inline constexpr std::int32_t kFirstYearOfNewReligionTexts = 2012;

/// A text is empty for the years in which the key is not in use.
struct ReligionText {
    // Kept as text because the leading zero counts: "1" does not compare equal to "01".
    std::string_view key;
    // Empty for "25" to "29", which have a wording in newText alone.
    std::string_view oldText;
    // Empty for "06", "08" and "09". That does not mean "same as oldText": "16" spells out both
    // texts although they differ only in a capital letter.
    std::string_view newText;
    // A lower limit for the key itself. Rows that leave it out get 0, which limits nothing. Key
    // "24" has 2006, so it is not in use in 2005 even though its oldText is filled; looking for an
    // empty text is not enough there.
    std::int32_t firstYear = 0;
};

// The keys run from "01" to "29" in order and without a gap, and each row has at least one text.
// The fourth value, given for "20" to "24", is firstYear; being the last member, it can be omitted
// elsewhere.
inline constexpr auto kReligionTexts = std::to_array<ReligionText>({
    {"01", "evangelisch-lutherisch", "Evangelisch-lutherisch"},
    {"02", "evangelisch", "Evangelisch"},
    {"03", "römisch-katholisch", "Römisch-katholisch"},
    {"04", "altkatholisch", "Altkatholisch"},
    {"05", "evangelisch-reformiert", "Evangelisch-reformiert"},
    {"06", "evangelisch-uniert", ""},
    {"07", "franz. reformiert", "Französisch-reformiert"},
    {"08", "israelitisch", ""},
    {"09", "jüdisch", ""},
    {"10", "sonstige", "Sonstige"},
    {"11", "keine Religion", "nicht kirchensteuerpflichtig"},
    {"12", "israelitisch-württembergisch", "Israelitische Religionsgemeinschaft Württemberg"},
    {"13", "freireligiös - badisch", "Freireligiöse Landesgemeinde Baden"},
    {"14", "freireligiös - Pfalz", "Freireligiöse Landesgemeinde Pfalz"},
    {"15", "freireligiös - Mainz", "Freireligiöse Gemeinde Mainz"},
    {"16", "freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey"},
    {"17", "freireligiöse Gemeinde Offenbach", "Freireligiöse Gemeinde Offenbach"},
    {"18", "israelitische Kultussteuer Frankfurt", "Jüdische Gemeinde Frankfurt (Hessen)"},
    {"19", "israelitische Kultussteuer Land Hessen", "Jüdische Gemeinden im Landesverband Hessen"},
    {"20", "evangelisch-reformierte Kirche Bückeburg", "Evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "evangelisch-reformierte Kirche Stadthagen", "Evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "evangelisch-reformierte Gemeinde Göttingen", "Evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "jüdische Gemeinde Hannover", "Jüdische Gemeinde Hannover", 2000},
    {"24", "jüdische Gemeinde Hamburg", "Jüdische Gemeinde Hamburg", 2006},
    {"25", "", "Israelitische Religionsgemeinschaft Baden"},
    {"26", "", "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {"27", "", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"},
    {"28", "", "Israelitisch (Saarland)"},
    {"29", "", "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
});

}  // namespace tesk::print2
