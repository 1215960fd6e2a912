// EÜR lines 12 to 23: the business income. The itemised lines that the SE has too are in families/twin_lines.cpp.

#include "form/rules/families/income.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {
namespace {

// Checks the business income line by line, then the collected VAT against the income it belongs
// to, the private car use against the cost of the cars, and at last the reserves and the total.
// The itemised lines and the total go through shared checks that receive only the fields, numbers
// and wording of this annex. The VAT and car checks are plausibility limits worked out here, and
// apart from the missing VAT they give hints rather than errors. The car check also reads expense
// lines and the asset register, so a change to those fields affects it.
void turnover(const Section& section) {
    incomeLine(section, {.group = "Kleinunternehmer", .numbers = {600300, 600301, 600302},
                         .subject = "zu Betriebseinnahmen als umsatzsteuerlicher Kleinunternehmer",
                         .totalSubject = "zu Betriebseinnahmen als umsatzsteuerlicher Kleinunternehmer ohne Beträge "
                                         "laut Zeilen 18 bis 22"});
    incomeLine(section, {.group = "Umsatz_nicht_steuerbar", .numbers = {600303, 600304, 600305},
                         .subject = "zu nicht steuerbaren Umsätzen sowie Umsätzen nach § 19 Absatz 3 Satz 1 Nummer 1 "
                                    "und 2 UStG (enthalten in den Betriebseinnahmen)",
                         .totalSubject = "zu nicht steuerbaren Umsätzen sowie Umsätzen nach § 19 Absatz 2 Satz 1 "
                                         "Nummer 1 und 2 sowie Satz 2 UStG (enthalten in den Betriebseinnahmen)"});
    incomeLine(section, {.group = "Land_Forst", .numbers = {600306, 600307, 600308},
                         .subject = "zu Betriebseinnahmen als Land- und Forstwirt"});
    // The message about incomplete rows is passed as a whole sentence, because here the remark in
    // brackets stands behind the verb and not behind the subject.
    incomeLine(section, {.group = "USt_StPflicht", .numbers = {600309, 600310, 600311},
                         .subject = "zu umsatzsteuerpflichtigen Betriebseinnahmen (ohne solche zum ermäßigten "
                                    "Steuersatz von 0 %)",
                         .ownRowMessage = "Die Bezeichnung und der Betrag zu umsatzsteuerpflichtigen "
                                          "Betriebseinnahmen müssen (ohne solche zum ermäßigten Steuersatz von 0 %) "
                                          "in der Einzelaufstellung gemeinsam angegeben werden."});
    incomeLine(section, {.group = "USt_StFrei", .numbers = {600312, 600313, 600314},
                         .subject = "zu Betriebseinnahmen in Zeile 16"});

    // Line 13 is a part of line 12.
    (section / "Kleinunternehmer/Sum").error(600210).at(E6000101)
        .when(areAllGiven(E6000201) && areAllEmpty(E6000101))
        .say("Es wurden Einnahmen im Sinne des § 19 Absatz 2 Satz 1 Nummer 1 und 2 sowie Satz 2 UStG angegeben, aber "
             "nicht die Summe aller Betriebseinnahmen des Kleinunternehmers ohne Beträge laut Zeilen 18 bis 22.");
}

void collectedVat(const Section& section) {
    const FieldKey vat = E6000601;
    const FieldKey taxableIncome = E6000401;
    const Fields possiblyTaxable{taxableIncome, E6000801, E6000901, E6001001};

    // Only an empty field is reported: an entered 0 passes here and is left to the lower limit
    // below. Income of 0 asks for no VAT.
    section.error(600240).at(vat)
        .when(areAllGiven(taxableIncome) && number(taxableIncome) != 0_n && areAllEmpty(vat))
        .say("Es wurden umsatzsteuerpflichtige Betriebseinnahmen (ohne solche zum ermäßigten Steuersatz von 0 %) "
             "angegeben, aber keine vereinnahmte Umsatzsteuer.");

    // Both bounds leave a euro for rounding.
    section.hint(600250).at(vat)
        .when(areAllGiven(vat, taxableIncome) && number(taxableIncome) >= 0_n
              && number(vat) < number(taxableIncome) * 0.07_n - 1_n)
        .say("Die vereinnahmte Umsatzsteuer beträgt weniger als 7 Prozent der umsatzsteuerpflichtigen "
             "Betriebseinnahmen.");

    // On a base of 1,000 the upper limit is 190 + 1 = 191, so 192 is reported. The lower limit
    // above is 70 - 1 = 69 for an income of 1,000. A negative base is left out, since -1,000 would
    // give a limit of -189 and even a VAT of 0 would exceed it.
    section.hint(600272).at(vat)
        .when(isAnyGiven(possiblyTaxable) && areAllGiven(vat) && sum(possiblyTaxable) >= 0_n
              && number(vat) > sum(possiblyTaxable) * 0.19_n + 1_n)
        .say("Die vereinnahmte Umsatzsteuer in Zeile 17 beträgt mehr als 19 Prozent der gegebenenfalls "
             "umsatzsteuerpflichtigen Betriebseinnahmen (Zeile 15 + Zeile 19 + Zeile 20 + Zeile 21). Dies ist nur in "
             "Ausnahmefällen zulässig (zum Beispiel, wenn die Umsatzsteuer auf unentgeltliche Wertabgaben auf Basis "
             "der Mindestbemessungsgrundlage ermittelt wird, § 10 Absatz 5 UStG).");
}

// What is added back for private trips and for the way to work should not exceed what the cars have cost.
void privateCarUse(const Section& section) {
    // The second field holds the commuting costs, which are declared among the expenses.
    const Fields addedBack{E6000901, E6002701};
    const Fields runningCostsAndInterest{E6005801, E6005903, E6006003, E6004202};
    const FieldKey carDepreciation = E6007321;
    const FieldKey movablesDepreciation = E6002101;

    // Uses the depreciation of the cars alone, as the asset register states it. With 3,000 and
    // 1,500 added back, running costs and interest of 2,000 and depreciation of 2,000, 4,500
    // exceeds 4,000 and the hint appears. Equal sums pass.
    section.hint(600576).at(E6000901).global()
        .when(areAllGiven(carDepreciation) && isAnyGiven(addedBack)
              && sum(addedBack) > sum(runningCostsAndInterest, carDepreciation))
        .say("Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und "
             "Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht "
             "kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten (laufende und feste Kosten), AfA auf "
             "Kfz (gemäß Anlage AVEÜR) und Schuldzinsen zur Finanzierung von Anschaffungs- und Herstellungskosten von "
             "Wirtschaftsgütern des Anlagevermögens).");

    // Without a figure for the cars, the depreciation of all movables takes its place. That is a
    // more generous limit, as it may include other assets. The first condition is the opposite of
    // the one above, so at most one of the two hints appears.
    section.hint(600577).at(E6000901).global()
        .when(areAllEmpty(carDepreciation) && isAnyGiven(addedBack)
              && sum(addedBack) > sum(movablesDepreciation, runningCostsAndInterest))
        .say("Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und "
             "Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht "
             "kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten; AfA auf bewegliche Wirtschaftsgüter; "
             "Schuldzinsen für Anlagevermögen).");
}

void reservesAndTotal(const Section& section) {
    const Income income{
        .name = "Betriebseinnahmen",
        .lines = {E6000101, E6000301, E6000401, E6000501, E6000601, E6000701, E6000801, E6000901, E6001001, E6001101},
        .total = E6001201,
        .dissolvedReserves = {.sources = E6006302, .target = E6001101},
    };

    incomeTotal(section, income, {.missingLines = 600260, .wrongTotal = 600271});
    dissolvedReserves(section, income, {.missingTarget = 604009, .missingSource = 604008, .wrongTarget = 604010});

    // An entered 0 counts as an entry and brings no hint.
    section.hint(600253).at(income.total).global()
        .when(areAllEmpty(income.total))
        .say("Es liegt kein Eintrag zur Summe der Betriebseinnahmen vor.");
}

}  // namespace

// All steps but the first work on the group in which their findings appear.
void businessIncome(RuleBook& rules) {
    const Section section = rules.section("/EUER/BEin");
    turnover(section);
    collectedVat(section / "USt_Vereinnahmt_Unentgeltl/Sum");
    privateCarUse(section / "Nutzung_Priv_Kfz/Sum");
    reservesAndTotal(section / "Ruecklagen_Ausgleichsposten");
}

}  // namespace tesk_e77_2025::rules::euer
