// The header: what the filing software says about the submission itself. Its rules have names of their own, and
// numbers that do not follow from them.

#include <array>

#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::vorsatz {
namespace {

// `field` is both the place of the finding and the value tested for emptiness, so a row cannot
// test one field and report at another.
struct RequiredElement {
    std::string_view rule;
    int number;
    FieldKey field;
    std::string_view message;
};

// The array takes its length from the rows, and headerData() walks through all of them, so a new
// row is already a new rule. Each message names its field a second time, as plain text between
// dollar signs, so both places must change together. StNr has no row because whether it is needed
// depends on OrdNrArt; taxpayerNumbers() decides that.
constexpr auto kRequiredElements = std::to_array<RequiredElement>({
    {"Vorsatzdaten_AbsName_Pflichtfeld_tesk", 10100, AbsName,
     "Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_AbsStr_Pflichtfeld_tesk", 10110, AbsStr,
     "Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_AbsOrt_Pflichtfeld_tesk", 10130, AbsOrt,
     "Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Unterfallart_Pflichtfeld", 10425, Unterfallart,
     "Die Unterfallart muss im Feld $Unterfallart@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Vorgang_Pflichtfeld", 10427, Vorgang,
     "Der Vorgang muss im Feld $Vorgang@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Zeitraum_Pflichtfeld", 109000004, Zeitraum,
     "Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Copyright_Pflichtfeld", 10435, Copyright,
     "Das Copyright muss im Feld $Copyright@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_OrdNrArt_Pflichtfeld", 10423, OrdNrArt,
     "Die Art der Ordnungsnummer muss im Feld $OrdNrArt@-2@1@1$ angegeben werden."},
    {"Bundesfinanzamtsnummer_Pflicht", 10436, Bundesfinanzamtsnummer,
     "Die Bundesfinanzamtsnummer muss im Feld $Bundesfinanzamtsnummer@-2@1@1$ angegeben werden."},
    {"Rueckuebermittlung_Bescheid_Pflichtfeld", 10438, Bescheid,
     "Im Feld $Bescheid@-2@1@1@1$ ist anzugeben, ob die Bereitstellung der Bescheiddaten zur elektronischen Abholung "
     "gewünscht wird."},
});

// The condition given to `when` describes the faulty case and not the desired one: the finding is
// raised when the field is empty.
void require(const Section& section, const RequiredElement& element) {
    section.error(std::string(element.rule)).reportsAs(element.number).at(element.field).global()
        .when(areAllEmpty(element.field))
        .say(std::string(element.message));
}

// Both rules compare the first four digits of Zeitraum with the tax year, one for inequality and
// one for equality, so no return can raise both.
void period(const Section& section) {
    const Number declaredYear = leadingDigits(Zeitraum, 4);

    // Without the check for presence, an empty Zeitraum could be reported here as a wrong year
    // too; the table of required elements already reports it as missing.
    section.error("Vorsatzdaten_Zeitraum_VZ").reportsAs(109000005).at(Zeitraum)
        .when(areAllGiven(Zeitraum) && declaredYear != taxYear())
        .say("Der Zeitraum im Feld $Zeitraum@-2@1@1$ muss dem Veranlagungsjahr entsprechen.");

    // Only calendar years are compared. For a tax year that starts in 2025 the condition holds up
    // to 31.12.2025 and ends on 01.01.2026, whatever the time of day. The host can switch the rule
    // off through releaseDateIsChecked().
    section.error("Vorsatzdaten_Datum_vor_Veranlagungsjahr").reportsAs(109000009).at(Zeitraum).global()
        .when(year(today()) <= year(startOfTaxYear()) && declaredYear == taxYear() && releaseDateIsChecked(Zeitraum))
        .say("ACHTUNG, eine Übermittlung vor Ablauf des Veranlagungszeitraums ist nicht zulässig. Durch diese "
             "Fehlermeldung wird die Übermittlung vor dem 01.01. des dem Veranlagungszeitraum folgenden Kalenderjahres "
             "daher technisch unterbunden.");
}

// The first two rules mirror each other: "O" forbids a StNr and "S" demands one. Any other
// OrdNrArt passes both, and an empty one is left to the table of required elements.
void taxpayerNumbers(const Section& section) {
    section.error("Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr").reportsAs(10434).at(OrdNrArt)
        .when(areAllGiven(OrdNrArt) && text(OrdNrArt) == "O" && areAllGiven(StNr))
        .say("Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass bei der Steuererklärung eine sogenannte Neuaufnahme "
             "vorgenommen werden soll, da keine Steuernummer vorhanden ist. Im Feld $StNr@-2@1@1$ wurde jedoch eine "
             "Steuernummer erklärt.");

    // Reported at StNr, the field left to fill in, whereas the rule before it reports at OrdNrArt.
    section.error("Vorsatzdaten_OrdNrArt_Steuernummer").reportsAs(10433).at(StNr)
        .when(areAllGiven(OrdNrArt) && text(OrdNrArt) == "S" && areAllEmpty(StNr))
        .say("Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer vorhandenen "
             "Steuernummer abgegeben wird. Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu erklären.");

    // Presence alone is the error, here and in the next rule; what the number looks like plays no
    // part, since this form accepts neither of them.
    section.error("Vorsatzdaten_ID_nicht_erlaubt").reportsAs(10079).at(ID)
        .when(areAllGiven(ID))
        .say("Die Angabe einer Identifikationsnummer der steuerpflichtigen Person / Ehemann / Person A im Feld "
             "$ID@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem "
             "Veranlagungszeitraum 2007 und bei der Einkommensteuererklärung für beschränkt Steuerpflichtige ab dem "
             "Veranlagungszeitraum 2011 erlaubt.");

    section.error("Vorsatzdaten_IDEhefrau_nicht_erlaubt").reportsAs(10080).at(IDEhefrau)
        .when(areAllGiven(IDEhefrau))
        .say("Die Angabe einer Identifikationsnummer der Ehefrau / Person B im Feld $IDEhefrau@-2@1@1$ ist derzeit nur "
             "bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 "
             "erlaubt.");
}

// Only "2" counts as declining. Then either the key or the address is enough to raise the finding;
// with any other value both may be filled.
void returnTransmission(const Section& section) {
    section.error("Rueckuebermittlung_Bescheid_nicht_gewuenscht").reportsAs(10437).at(Bescheid)
        .when(areAllGiven(Bescheid) && text(Bescheid) == "2"
              && isAnyGiven(SchluesselRueckuebermittlung, AdresseRueckuebermittlung))
        .say("Es wurde im Feld $Bescheid@-2@1@1@1$ angegeben, dass die Bereitstellung des Bescheids zur elektronischen "
             "Abholung nicht gewünscht wird. Daher dürfen auch keine Angaben zum Schlüssel für die Bescheidabholung "
             "und zur Adresse für die Benachrichtigung über zur Abholung bereitstehende Bescheide gemacht werden.");
}

}  // namespace

// Registers every rule of the header in the given book. The required elements ask the book for the
// section of each field, because they do not all lie directly under /Vorsatz: Bescheid belongs to
// the part Rueckuebermittlung, which returnTransmission() gets as its own section.
void headerData(RuleBook& rules) {
    for (const RequiredElement& element : kRequiredElements) {
        require(rules.sectionOf(element.field), element);
    }
    const Section section = rules.section("/Vorsatz");
    period(section);
    taxpayerNumbers(section);
    returnTransmission(section / "Rueckuebermittlung");
}

}  // namespace tesk_e77_2025::rules::vorsatz
