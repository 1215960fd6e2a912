/*
 * Builds the rules for the itemised corrections within the profit scheme. Three lines are plain
 * lists of designation and amount and go to expenseLine with their group, numbers and subject. The
 * change of method reads the same kind of list, but has its own messages and a wider test for a
 * missing total. The two partly exempt lines have a second column of corrections: each column is
 * checked against its own total, and two shared helpers then check that the columns are filled in
 * together.
 */
#include "form/rules/families/profit_corrections.h"

#include <string>

#include "form/rules/families/computed_line.h"

namespace tesk_e77_2025::rules {
namespace {

using Column = PartlyExemptLine::Column;

// Presents one column as an ordinary list, so that the tests of ItemList work for it; both columns
// share the designation. The fields come from the caller because a row here has three of them,
// which ItemList::of would refuse.
ItemList listOf(const PartlyExemptLine& line, const Column& column) {
    return {.designation = line.designation, .amount = column.item, .total = column.total};
}

/// An amount of 0 is no excuse here: a row holds all three fields or none.
void completeRows(const Section& section, const PartlyExemptLine& line, std::string_view subject,
                  const Condition& gate) {
    (section / "Einz").error(line.incompleteRow).at(line.designation)
        .when(isPartlyGiven(line.designation, line.amounts.item, line.corrections.item) && gate)
        .say(concat("Die Bezeichnung, der Betrag und der Korrekturbetrag ", subject,
                    " müssen in der Einzelaufstellung gemeinsam angegeben werden."));
}

// Tests only that both totals are present, not what they add up to. A total of 0 counts as given,
// so a line without a correction still needs its 0 there.
void bothTotals(const Section& section, const PartlyExemptLine& line, std::string_view subject, const Condition& gate) {
    (section / "Sum").error(line.loneTotal).at(line.amounts.total)
        .when(isPartlyGiven(line.amounts.total, line.corrections.total) && gate)
        .say(concat("Der Gesamtbetrag und der Korrekturbetrag ", subject, " wurden nicht gemeinsam angegeben."));
}

}  // namespace

void surchargeLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate) {
    // With only the subject set, totalSubject takes the same text by its default and the line's
    // own messages stay empty, so all three messages use the common frames. The next two functions
    // rely on this too.
    expenseLine(scheme, {.group = "Gewinnzuschlag_6c_u_6b", .numbers = numbers,
                         .subject = "zu Gewinnzuschlägen nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG (bei "
                                    "der Ermittlung des Gewinns)"}, gate);
}

void investmentDeductionLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate) {
    expenseLine(scheme, {.group = "InvestAbzugsbetrag_P7g", .numbers = numbers,
                         .subject = "zu Investitionsabzugsbeträgen nach § 7g Absatz 1 EStG (bei der Ermittlung des "
                                    "Gewinns)"}, gate);
}

void partnershipShareLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate) {
    expenseLine(scheme, {.group = "Ergebnisanteil_Bet_PersG", .numbers = numbers,
                         .subject = "zu Ergebnisanteilen aus Beteiligungen an Personengesellschaften (auch "
                                    "Kostenträgergemeinschaften) (bei der Ermittlung des Gewinns)"}, gate);
}

void changeOfMethodLine(const Section& scheme, const ItemLine::Numbers& numbers, const Condition& gate) {
    const Section section = scheme / "Wechsel_Gewinnermittlung";
    // The fields come from the form as in itemLine, but the rules are written out here because the
    // wording and the test for a missing total differ.
    const ItemList list = ItemList::of(section);

    section.error(numbers.wrongTotal).at(list.total)
        .when(ComputedLine{list.total, allRows(list.amount)}.differsFromSum(gate))
        .say("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnungen/Abrechnungen bei "
             "Wechsel der Gewinnermittlungsart stimmt nicht mit dem erklärten Summenwert überein.");

    // Unlike in other lines, a designation on its own calls for the total too.
    section.error(numbers.missingTotal).at(list.total)
        .when(isAnyGiven(allRows(list.designation), allRows(list.amount)) && areAllEmpty(list.total) && gate)
        .say("Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch Hinzurechnungen und Abrechnungen bei "
             "Wechsel der Gewinnermittlungsart eingegeben haben.");

    (section / "Einz").error(numbers.incompleteRow).at(list.designation)
        .when(list.amountLacksDesignation() && gate)
        .say("Die Bezeichnung und der Wert der Hinzurechnung/Abrechnung müssen gemeinsam angegeben werden.");
}

// The line numbers in formLines only go into the messages and affect no condition. They must
// therefore be kept in step with the form by the caller, as no rule would notice a wrong one.
void fundIncomeLine(const Section& scheme, const PartlyExemptLine& line, const ExemptLineNumbers& formLines,
                    const Condition& gate) {
    const Section section = scheme / "Teilfreistellung_InvStG";
    // Kept without its preposition because the messages need two: the wrong total of the amounts
    // takes "bei", the others built from this text take "zu". The comma at the end closes the
    // relative clause before the message goes on.
    const std::string exempt = concat("bereits berücksichtigten Beträgen, für die Steuerbefreiungen nach InvStG "
                                      "gelten (ohne Beträge laut Zeile ", formLines.partialIncome, "),");
    const std::string subject = concat("zu ", exempt);

    section.error(line.amounts.missingTotal).at(line.amounts.total)
        .when(listOf(line, line.amounts).totalIsMissing() && gate)
        .say(missingTotalMessage(subject));

    // This is the comparison behind totalDiffersFromItems, which takes no gate; here the gate is
    // handed to differsFromSum.
    section.error(line.amounts.wrongTotal).at(line.amounts.total)
        .when(ComputedLine{line.amounts.total, allRows(line.amounts.item)}.differsFromSum(gate))
        .say(wrongTotalMessage(concat("bei ", exempt)));

    section.error(line.corrections.missingTotal).at(line.corrections.total)
        .when(listOf(line, line.corrections).totalIsMissing() && gate)
        .say(concat("Es wurde ein einzelner Korrekturbetrag ", subject,
                    " angegeben, aber nicht der gesamte Korrekturbetrag."));

    // The corrections are added up on their own: 40 and 60 match a total of 100, whatever the
    // column of amounts holds.
    section.error(line.corrections.wrongTotal).at(line.corrections.total)
        .when(ComputedLine{line.corrections.total, allRows(line.corrections.item)}.differsFromSum(gate))
        .say(concat("Die Summe der einzelnen Korrekturbeträge ", subject,
                    " entspricht nicht dem gesamten Korrekturbetrag."));

    completeRows(section, line, subject, gate);
    bothTotals(section, line,
               concat("für bereits berücksichtigte Beträge, für die Steuerbefreiungen nach InvStG gelten (Zeile ",
                      formLines.funds, ")"),
               gate);
}

void partialIncomeLine(const Section& scheme, const PartlyExemptLine& line, std::string_view rowSubjectEnd,
                       const Condition& gate) {
    const Section section = scheme / "Teileinkuenfte_P8b";
    const std::string_view subject =
        "zu bereits berücksichtigten Beträgen, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt";
    // Called once for each column, so both get the same two rules. Since the subject is shared,
    // the heading is what tells the reader which column a message means.
    const auto columnTotal = [&](const Column& column, std::string_view heading) {
        const ItemList list = listOf(line, column);

        section.error(column.missingTotal).at(column.total)
            .when(list.totalIsMissing() && gate)
            .say(missingTotalMessage(concat(subject, heading)));

        section.error(column.wrongTotal).at(column.total)
            .when(list.totalDiffersFromItems() && gate)
            .say(wrongTotalMessage(concat(subject, heading)));
    };

    columnTotal(line.amounts, " (Gesamtbetrag)");
    columnTotal(line.corrections, " (Korrekturbetrag)");
    // The end is appended as it stands, so it must bring its own leading space or punctuation, as
    // the two headings above do.
    completeRows(section, line, concat(subject, rowSubjectEnd), gate);
    bothTotals(section, line, "zum Teileinkünfteverfahren beziehungsweise § 8b KStG", gate);
}

}  // namespace tesk_e77_2025::rules
