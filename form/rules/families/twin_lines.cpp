// The itemised lines of income and expenses that the EÜR and the SE both have.

#include <array>
#include <span>

#include "form/rules/families/item_lines.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules {
namespace {

// One row of the tables below: a line that exists in both annexes under the same group name, with
// rule numbers of its own in each. The rows are only data; inEuer and inSe turn them into the
// ItemLine that incomeLine or expenseLine expects.
struct TwinLine {
    // Holds what the two annexes share, so a new field of ItemLine has to be passed on in one
    // place only. The result contains views of the row's texts, which are string literals.
    ItemLine inAnnex(ItemLine::Numbers numbers, std::string_view ownSubject) const {
        return {.group = group, .numbers = numbers, .subject = ownSubject,
                .ownWrongTotalMessage = ownWrongTotalMessage};
    }
    ItemLine inEuer() const { return inAnnex(euer, subject); }
    // seSubject needs no test for being empty here, because it already equals subject in rows that
    // don't set it.
    ItemLine inSe() const { return inAnnex(se, seSubject); }

    // A path relative to the section given to the loops, so it must not name the annex. It may
    // have several steps, as in "AfA/Herabsetzung_P7g".
    std::string_view group;
    // Three rule numbers, assigned by position to the members of ItemLine::Numbers. Swapping two
    // of them compiles, but files a rule under another rule's number.
    ItemLine::Numbers euer;
    // In the tables below these are the numbers of the other annex plus 30000, for example 600315
    // and 630315. Nothing computes or checks this, so a new row has to spell out both sets.
    ItemLine::Numbers se;
    // Completes the message texts and therefore starts with its own preposition, such as "zu" or
    // "für". It must stay declared before seSubject: members are initialised in order of
    // declaration, and the default of seSubject reads it.
    std::string_view subject;
    /// Where the SE names the line differently.
    std::string_view seSubject = subject;
    // Replaces the usual text about a wrong total in both annexes. Only the row for EDV costs sets
    // it; elsewhere it stays empty.
    std::string_view ownWrongTotalMessage = {};
};

// The groups lie below /EUER/BEin and /SE/Sonder_BEin, so "Anlagevermoegen" yields rules 600321 to
// 600323 in the first and 630321 to 630323 in the second. to_array works out the length, so a row
// can be added without adjusting a count, but it has to be told the element type, as a braced row
// has none.
constexpr auto kIncome = std::to_array<TwinLine>({
    {"USt_Vereinnahmt_Unentgeltl", {600315, 600316, 600317}, {630315, 630316, 630317},
     "zur vereinnahmten Umsatzsteuer sowie zur Umsatzsteuer auf unentgeltliche Wertabgaben"},
    {"USt_Erstattet_Verrechnet", {600318, 600319, 600320}, {630318, 630319, 630320},
     "zur vom Finanzamt erstatteten und gegebenenfalls verrechneten Umsatzsteuer"},
    {"Anlagevermoegen", {600321, 600322, 600323}, {630321, 630322, 630323},
     "zur Veräußerung oder Entnahme von Anlagevermögen"},
    {"Nutzung_Priv_Kfz", {600324, 600325, 600326}, {630324, 630325, 630326},
     "zur privaten Kfz-Nutzung"},
    {"Entnahme_Sonst", {600327, 600328, 600329}, {630327, 630328, 630329},
     "zu sonstigen Sach-, Nutzungs- und Leistungsentnahmen"},
});

// Groups below the two expense sections. Numbers are not sorted and need not ascend within a row:
// Davon_Erhalt_Grundstueck has 600488, 600486, 600487, where position and not size gives each its
// role. A fifth entry in a row is the SE's own subject, needed for instance where the text quotes
// a form line, 41 in one annex and 35 in the other. The EDV row names its members because it sets
// ownWrongTotalMessage and skips seSubject, which by position would have to be filled in first.
constexpr auto kExpenses = std::to_array<TwinLine>({
    {"Ware_Rohstoff_Hilfsstoff", {600336, 600337, 600338}, {630336, 630337, 630338},
     "zu Waren, Rohstoffe und Hilfsstoffe einschließlich der Nebenkosten"},
    {"Fremdleistung", {600339, 600340, 600341}, {630339, 630340, 630341},
     "zu bezogenen Fremdleistungen"},
    {"Personal", {600342, 600343, 600344}, {630342, 630343, 630344},
     "zu Ausgaben für eigenes Personal"},
    {"AfA/Herabsetzung_P7g", {600345, 600346, 600347}, {630345, 630346, 630347},
     "zu Herabsetzungsbeträgen nach § 7g Absatz 2 Satz 3 EStG"},
    {"AfA/Wirtschaftsgut_geringwertig", {600348, 600349, 600350}, {630348, 630349, 630350},
     "zu Aufwendungen für geringwertige Wirtschaftsgüter nach § 6 Absatz 2 EStG"},
    {"Raumkosten_u_sonst/Miete_Pacht", {600351, 600352, 600353}, {630351, 630352, 630353},
     "zu Miete/Pacht für Geschäftsräume und betrieblich genutzte Grundstücke"},
    {"Raumkosten_u_sonst/DHHF", {600354, 600355, 600356}, {630354, 630355, 630356},
     "zu Aufwendungen für doppelte Haushaltsführung"},
    {"Raumkosten_u_sonst/Sonst_Aufw_betr_Grund", {600357, 600358, 600359}, {630357, 630358, 630359},
     "zu sonstigen Aufwendungen für betrieblich genutzte Grundstücke"},
    {"Raumkosten_u_sonst/Davon_Erhalt_Grundstueck", {600488, 600486, 600487}, {630488, 630486, 630487},
     "zu den in Zeile 41 enthaltenen Erhaltungsaufwendungen für betrieblich genutzte Grundstücke",
     "zu den in Zeile 35 enthaltenen Erhaltungsaufwendungen für betrieblich genutzte Grundstücke"},
    {"Sonst_unbeschraenkt/Kommunikation", {600360, 600361, 600362}, {630360, 630361, 630362},
     "zu Aufwendungen für Telekommunikation"},
    {"Sonst_unbeschraenkt/Auswertstaetigkeit", {600363, 600364, 600365}, {630363, 630364, 630365},
     "zu Übernachtungs- und Reisenebenkosten bei Geschäftsreisen des Steuerpflichtigen"},
    {"Sonst_unbeschraenkt/Fortbildung", {600366, 600367, 600368}, {630366, 630367, 630368},
     "zu Fortbildungskosten (ohne Reisekosten)"},
    {"Sonst_unbeschraenkt/Rechtsberatung_StB_Buchf", {600369, 600370, 600371}, {630369, 630370, 630371},
     "zu Kosten für Rechts- und Steuerberatung, Buchführung"},
    {"Sonst_unbeschraenkt/Miete_Leasing_bewegl_WG", {600372, 600373, 600374}, {630372, 630373, 630374},
     "zur Miete/Leasing für bewegliche Wirtschaftsgüter (ohne Kfz)"},
    {"Sonst_unbeschraenkt/Erhaltungsaufwand", {600489, 600490, 600491}, {630489, 630490, 630491},
     "zu Erhaltungsaufwendungen (ohne solche für Gebäude und Kfz)"},
    {"Sonst_unbeschraenkt/Beitrag_Gebuehr_Abgabe_Versicherung", {600375, 600376, 600377}, {630375, 630376, 630377},
     "zu Beiträgen, Gebühren, Abgaben und Versicherungen (ohne solche für Gebäude und Kfz)"},
    {.group = "Sonst_unbeschraenkt/EDV", .euer = {600492, 600493, 600494}, .se = {630492, 630493, 630494},
     .subject = "für laufende EDV-Kosten",
     .ownWrongTotalMessage = "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu laufenden "
                             "EDV-Kosten stimmt nicht mit dem erklärten Gesamtbetrag überein."},
    {"Sonst_unbeschraenkt/Arbeitsmittel", {600495, 600496, 600497}, {630495, 630496, 630497},
     "für Arbeitsmittel"},
    {"Sonst_unbeschraenkt/Abfall", {600498, 600499, 600500}, {630498, 630499, 630500},
     "zu Kosten für Abfallbeseitigung und Entsorgung"},
    {"Sonst_unbeschraenkt/Verpackung_Transport", {600501, 600502, 600503}, {630501, 630502, 630503},
     "zu Kosten für Verpackung und Transport"},
    {"Sonst_unbeschraenkt/Werbung", {600378, 600379, 600380}, {630378, 630379, 630380},
     "zu Werbekosten (zum Beispiel Inserate, Werbespots, Plakate)",
     "zu Werbekosten(zum Beispiel Inserate, Werbespots, Plakate)"},
    {"Sonst_unbeschraenkt/Schuldzins_AnlageVerm", {600381, 600382, 600383}, {630381, 630382, 630383},
     "zu Schuldzinsen zur Finanzierung von Anschaffungs- und Herstellungskosten von Wirtschaftsgütern des "
     "Anlagevermögens"},
    {"Sonst_unbeschraenkt/Schuldzins_Uebrige", {600384, 600385, 600386}, {630384, 630385, 630386},
     "zu übrigen Schuldzinsen"},
    {"Sonst_unbeschraenkt/Vorsteuer", {600387, 600388, 600389}, {630387, 630388, 630389},
     "zu gezahlten und nach § 15 UStG abziehbaren Vorsteuerbeträgen"},
    {"Sonst_unbeschraenkt/USt", {600390, 600391, 600392}, {630390, 630391, 630392},
     "für an das Finanzamt gezahlte und gegebenenfalls verrechnete Umsatzsteuer"},
    {"Sonst_unbeschraenkt/Sonst_unbeschr_abziehbar", {600393, 600394, 600395}, {630393, 630394, 630395},
     "zu den übrigen unbeschränkt abziehbaren Betriebsausgaben",
     "zu den übrigen unbeschränkt abziehbaren Sonderbetriebsausgaben"},
    {"KFZ_u_Fahrtkosten/Leasing", {600423, 600424, 600425}, {630423, 630424, 630425},
     "zu Leasingkosten"},
    {"KFZ_u_Fahrtkosten/Steuer_Versicherung_Maut", {600426, 600427, 600428}, {630426, 630427, 630428},
     "zu Steuern, Versicherungen und Maut"},
    {"KFZ_u_Fahrtkosten/Sonst", {600429, 600430, 600431}, {630429, 630430, 630431},
     "zu sonstigen tatsächlichen Fahrtkosten ohne AfA und Zinsen"},
    {"KFZ_u_Fahrtkosten/Fahrtkosten_Nutzungseinlage", {600432, 600433, 600434}, {630432, 630433, 630434},
     "zu Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge"},
    {"KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg", {600435, 600436, 600437}, {630435, 630436, 630437},
     "zu Fahrtkosten für Wege zwischen Wohnung und erster Betriebsstätte / Familienheimfahrten (pauschaliert oder "
     "tatsächlich)"},
    {"KFZ_u_Fahrtkosten/Entfernungspausch_Familienheimfahrt", {600438, 600439, 600440}, {630438, 630439, 630440},
     "zu mindestens abziehbaren Fahrtkosten für Wege zwischen Wohnung und erster Betriebsstätte "
     "(Entfernungspauschale) / Familienheimfahrten"},
    {"Nicht_abziehbar", {600441, 600442, 600443}, {630441, 630442, 630443},
     "zu nicht abziehbaren Beträgen"},
});

// An expense that is deductible only within limits is declared in two parts.

constexpr auto kNonDeductibleParts = std::to_array<TwinLine>({
    {"Geschenke", {600396, 600397, 600398}, {630396, 630397, 630398},
     "zu den beschränkt abziehbaren Betriebsausgaben für Geschenke (nicht abziehbar)",
     "zu den beschränkt abziehbaren Sonderbetriebsausgaben für Geschenke (nicht abziehbar)"},
    {"Bewirtung", {600399, 600400, 600401}, {630399, 630400, 630401},
     "zu den beschränkt abziehbaren Betriebsausgaben für Bewirtungsaufwendungen (nicht abziehbar)",
     "zu den beschränkt abziehbaren Sonderbetriebsausgaben für Bewirtungsaufwendungen (nicht abziehbar)"},
    {"Arbeitszimmer", {600402, 600403, 600404}, {630402, 630403, 630404},
     "zu den beschränkt abziehbaren Betriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer (nicht "
     "abziehbar)",
     "zu den beschränkt abziehbaren Sonderbetriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer (nicht "
     "abziehbar)"},
    {"Sonst", {600405, 600406, 600407}, {630405, 630406, 630407},
     "zu sonstigen beschränkt abziehbaren Betriebsausgaben (nicht abziehbar)",
     "zu sonstigen beschränkt abziehbaren Sonderbetriebsausgaben (nicht abziehbar)"},
});

// Most group names repeat those of the non-deductible table, and only the section passed along
// with the table tells them apart. Verpflegung occurs here alone, so the tables can't be joined
// row by row.
constexpr auto kDeductibleParts = std::to_array<TwinLine>({
    {"Geschenke", {600408, 600409, 600410}, {630408, 630409, 630410},
     "zu den beschränkt abziehbaren Betriebsausgaben für Geschenke (abziehbar)",
     "zu den beschränkt abziehbaren Sonderbetriebsausgaben für Geschenke (abziehbar)"},
    {"Bewirtung", {600411, 600412, 600413}, {630411, 630412, 630413},
     "zu den beschränkt abziehbaren Betriebsausgaben für Bewirtungsaufwendungen (abziehbar)",
     "zu den beschränkt abziehbaren Sonderbetriebsausgaben für Bewirtungsaufwendungen (abziehbar)"},
    {"Verpflegung", {600414, 600415, 600416}, {630414, 630415, 630416},
     "zu den beschränkt abziehbaren Betriebsausgaben für Verpflegungsmehraufwendungen (abziehbar)",
     "zu den beschränkt abziehbaren Sonderbetriebsausgaben für Verpflegungsmehraufwendungen (abziehbar)"},
    {"Arbeitszimmer", {600417, 600418, 600419}, {630417, 630418, 630419},
     "zu den beschränkt abziehbaren Betriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer (abziehbar)",
     "zu den beschränkt abziehbaren Sonderbetriebsausgaben für Aufwendungen für ein häusliches Arbeitszimmer "
     "(abziehbar)"},
    {"Sonst", {600420, 600421, 600422}, {630420, 630421, 630422},
     "zu sonstigen beschränkt abziehbaren Betriebsausgaben (abziehbar)",
     "zu sonstigen beschränkt abziehbaren Sonderbetriebsausgaben (abziehbar)"},
});

// Takes a span so that tables of different lengths fit the same function. The two sections must be
// the counterparts of each other, since each row's group is applied to both.
void incomeLines(std::span<const TwinLine> lines, const Section& euer, const Section& se) {
    // The annexes alternate: both versions of a row are written before the next row begins, so the
    // rules of one annex are not written in one block.
    for (const TwinLine& line : lines) {
        incomeLine(euer, line.inEuer());
        incomeLine(se, line.inSe());
    }
}

// Differs from incomeLines only in calling expenseLine. A table passed to the wrong one of the two
// would still compile, as the rows don't record whether they are income or expenses.
void expenseLines(std::span<const TwinLine> lines, const Section& euer, const Section& se) {
    for (const TwinLine& line : lines) {
        expenseLine(euer, line.inEuer());
        expenseLine(se, line.inSe());
    }
}

}  // namespace

// Pairs each table with its section in either annex. The first section argument is the EÜR's and
// the second the SE's; both have the same type, so swapping them would compile and put the rule
// numbers of one annex on the fields of the other.
void twinLines(RuleBook& rules) {
    // The annexes name their sections differently, which is why the tables hold only the part of
    // the path that is the same in both.
    incomeLines(kIncome, rules.section("/EUER/BEin"), rules.section("/SE/Sonder_BEin"));
    expenseLines(kExpenses, rules.section("/EUER/BAus"), rules.section("/SE/Sonder_BAus"));

    // Expenses with limited deductibility lie one level deeper, below a section that holds a
    // non-deductible and a deductible half.
    const Section euer = rules.section("/EUER/BAus/Beschr_abziehbar");
    // Despite the ending of its name, this SE section is the parent of both halves, as the two
    // calls below show.
    const Section se = rules.section("/SE/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar");
    // Not to be confused with the "Nicht_abziehbar" group in kExpenses, which lies directly below
    // the expense section and is an itemised line itself. Here the name is a half that contains
    // the groups.
    expenseLines(kNonDeductibleParts, euer / "Nicht_abziehbar", se / "Nicht_abziehbar");
    // The deductible half is called "Abziehbar" in one annex and has a longer name in the other,
    // so the half is appended here and can't be part of the group in the table.
    expenseLines(kDeductibleParts, euer / "Abziehbar", se / "Beschr_abziehbare_SonderBAus_abziehbar");
}

}  // namespace tesk_e77_2025::rules
