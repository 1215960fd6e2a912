// SZ lines 25 to 29: six percent of what was withdrawn in excess, and the ceiling that the interest paid sets to it.

#include "form/rules/families/computed_line.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/families/transfers.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::sz {
namespace {

// Writes the rules for the two limits that additionAmount() later compares. sixPercent() takes its
// inputs from the results of overWithdrawals() and withdrawalSurplus(), while maximumAmount()
// starts from the interest paid. transferFromEuer() ties that interest to the EÜR, so an amount
// that differs there would also carry over into the ceiling. The key of the other debt interest is
// shared by these last two functions.
constexpr FieldKey kOtherDebtInterest = E6012202;

void sixPercent(const Section& section) {
    const FieldKey overWithdrawals = E6011401;
    const FieldKey withdrawalSurplus = E6012102;
    const ComputedLine interest{.result = E6013401, .inputs = {overWithdrawals, withdrawalSurplus}};

    section.error(606437).at(interest.result)
        .when(interest.differsFrom(
            max(0_n, roundDownToCents(min(number(overWithdrawals) * 0.06_n, number(withdrawalSurplus) * 0.06_n)))))
        .say("Der in Zeile 25 eingetragene Wert entspricht nicht 6 Prozent des niedrigeren Betrags aus Zeile 17 oder "
             "24. Ergibt sich in einer der beiden Zeilen ein negativer Betrag, darf in der Zeile 25 nur der Wert 0 "
             "eingetragen werden.");

    section.error(606438).at(interest.result)
        .when(interest.isMissing())
        .say("Es wurde eine kumulierte Über-/Unterentnahme und/oder ein kumulierter Entnahmenüberschuss angegeben, die "
             "6 Prozent des davon niedrigeren Betrages in Zeile 25 wurden jedoch nicht erklärt.");

    section.error(606439).at(interest.result)
        .when(interest.lacksInputs())
        .say("Die Position in Zeile 25 wurde angegeben, es wurden jedoch weder die kumulierte Über-/Unterentnahme in "
             "Zeile 17 noch ein kumulierter Entnahmenüberschuss in Zeile 24 erklärt.");
}

void transferFromEuer(const Section& section) {
    const Transfer interest{.sources = E6004303, .target = kOtherDebtInterest};

    section.error(606462).at(kOtherDebtInterest).global()
        .when(interest.targetDiffers())
        .say("Die in der Anlage SZ erklärten übrigen Schuldzinsen (Höchstbetragsberechnung) entsprechen nicht den "
             "übrigen Schuldzinsen in der Anlage EÜR.");

    // The two one-sided cases have a rule each, so that the message can name the side that is
    // empty.
    section.error(606463).at(kOtherDebtInterest).global()
        .when(interest.sourceIsMissing())
        .say("In der Anlage SZ wurden übrige Schuldzinsen (Höchstbetragsberechnung) erklärt, die übrigen Schuldzinsen "
             "in der Anlage EÜR wurden jedoch nicht angegeben.");

    // Without the test for the annex, a form that has this interest in the EÜR but no SZ would be
    // reported. The rule before needs no such test, since it starts from an amount in the SZ.
    section.error(606464).at(kOtherDebtInterest).global()
        .when(exists("/SZ") && interest.targetIsMissing())
        .say("In der Anlage EÜR wurden die übrigen Schuldzinsen angegeben, es wurden jedoch keine Angaben in der "
             "Anlage SZ zu den übrigen Schuldzinsen (Höchstbetragsberechnung) gemacht.");
}

void maximumAmount(const Section& section) {
    // The correction is subtracted, so a positive one lowers the ceiling and a negative one raises
    // it. Interest of 3,000 euros and a correction of 200 leave 3,000 - 200 - 2,050 = 750.
    // Interest of 1,800 without a correction would give -250, which the floor turns into 0.
    const FieldKey correction = E6012302;
    const ComputedLine ceiling{.result = E6013801, .inputs = {kOtherDebtInterest, correction}};

    section.error(606459).at(ceiling.result)
        .when(ceiling.lacksInputs())
        .say("Bei der Höchstbetragsberechnung wurde der Höchstbetrag der nicht abziehbaren Schuldzinsen angegeben, es "
             "wurden jedoch keine Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen Schuldzinsen) "
             "erklärt.");

    // The first 2,050 euros of interest are always deductible.
    section.error(606457).at(ceiling.result)
        .when(ceiling.differsFrom(max(0_n, number(kOtherDebtInterest) - number(correction) - 2050_n)))
        .say("Der bei der Höchstbetragsberechnung eingetragene Höchstbetrag stimmt nicht mit dem sich anhand der "
             "erklärten Einzelbeträge ergebenden Betrag überein. Ergibt die Berechnung einen negativen Betrag, darf "
             "beim Höchstbetrag nur der Wert 0 eingetragen werden.");

    section.error(606458).at(ceiling.result)
        .when(ceiling.isMissing())
        .say("Bei der Höchstbetragsberechnung wurden Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen "
             "Schuldzinsen) angegeben, der Höchstbetrag der nicht abziehbaren Schuldzinsen wurde jedoch nicht "
             "angegeben.");
}

}  // namespace

void nonDeductibleInterest(RuleBook& rules) {
    // Three of the steps use this section itself, and only the ceiling has a child section of its
    // own. The correction amount goes to the shared function for item lines, which takes its group
    // name, three error numbers and the wording for the messages.
    const Section section = rules.section("/SZ/Schuldzins_Nichtabziehbar");
    sixPercent(section);
    transferFromEuer(section);
    debtInterestLine(section, {.group = "Korrekturbetrag", .numbers = {606649, 606650, 606651},
                               .subject = "zum Korrekturbetrag zu den übrigen Schuldzinsen"});
    maximumAmount(section / "Hoechstbetrag");
}

}  // namespace tesk_e77_2025::rules::sz
