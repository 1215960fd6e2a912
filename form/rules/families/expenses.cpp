/*
 * Builds the checks that weigh expense lines against one another, for whichever part of the form
 * describes its fields in an Expenses or CostReductions. The functions keep no state: they turn
 * field keys into conditions and attach these, with a message, to a section or to a rule the
 * caller has begun. flatRateIsNotAlone and the two message functions only return a condition or a
 * text, so the caller sets up those rules itself. The last three functions receive a RuleDraft,
 * which leaves the rule number to the caller.
 */
#include "form/rules/families/expenses.h"

#include "form/rules/families/computed_line.h"

namespace tesk_e77_2025::rules {

// Applies only if the legal form is given and not exempt, and if the non-deductible line is empty.
// Any entry there, even 0, counts as the filer's answer and ends the complaint. The farm flat
// rates are not counted as further expenses.
Condition Expenses::flatRateIsNotAlone() const {
    // Reserves are read from their source fields, so they count even if they were never carried
    // into the expenses. The investment deduction is included although it is no part of the
    // expense total.
    const Fields neverNegative{unsignedLines, commutingCosts, investmentDeduction, formedReserves.sources};

    // Signed amounts could cancel out in a sum.
    Condition anyIsNotZero = sum(neverNegative) > 0_n;
    // With 500 and -500 the sum would be 0, yet each line on its own is not 0 and makes the
    // condition true.
    for (const FieldKey line : signedLines) {
        anyIsNotZero = anyIsNotZero || number(line) != 0_n;
    }

    // The legal forms "other legal person under private law" and "unincorporated association" are exempt.
    return areAllGiven(flatRate) && number(flatRate) > 0_n && isAnyGiven(signedLines, neverNegative) && anyIsNotZero
           && areAllGiven(E6000602) && isValueNotIn(E6000602, {"590", "621"}) && areAllEmpty(nonDeductible);
}

std::string flatRateMessage(std::string_view flatRateLine, std::string_view nonDeductibleLine) {
    return concat("Sie machen neben einer Betriebsausgabenpauschale (in Zeile ", flatRateLine, ") weitere "
                  "Betriebsausgaben geltend. Der Abzug weiterer Betriebsausgaben ist in der Regel nicht zulässig. "
                  "Bitte nehmen Sie in Zeile ", nonDeductibleLine, " gegebenenfalls eine Korrektur vor.");
}

// An entered 0 matters because it makes a line count as given, which an empty field does not.
std::string missingExpensesMessage(const Expenses& expenses, std::string_view otherExpensesLine) {
    return concat("Es liegt kein Eintrag zur Summe der ", expenses.name, " vor. Sofern Sie keine ", expenses.name,
                  " haben oder diese nicht geltend machen möchten, tragen Sie bitte eine \"0\" in einer "
                  "Ausgabenposition (zum Beispiel in Zeile ", otherExpensesLine, ") ein.");
}

// All three rules point at the target field, even the one for a missing source, where the gap lies
// elsewhere.
void formedReserves(const Section& section, const Expenses& expenses, Transfer::Numbers numbers) {
    const Transfer& reserves = expenses.formedReserves;

    section.error(numbers.wrongTarget).at(reserves.target)
        .when(reserves.targetDiffers())
        .say("Der Wert für die Bildung/Übertragung von Rücklagen und/oder stillen Reserven und/oder Ausgleichsposten "
             "wurde fehlerhaft übertragen.");

    section.error(numbers.missingSource).at(reserves.target)
        .when(reserves.sourceIsMissing())
        .say(concat("Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das "
                    "Berechnungsschema zur Ermittlung der Summe ", expenses.name, " eingetragen. Der zu übertragende "
                    "Wert selbst (Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und "
                    "Ausgleichsposten) wurde jedoch nicht angegeben."));

    section.error(numbers.missingTarget).at(reserves.target)
        .when(reserves.targetIsMissing())
        .say(concat("Die Gesamtsumme aus Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
                    "wurde nicht in das Berechnungsschema zur Ermittlung der Summe ", expenses.name, " übertragen."));
}

// Adds up flat rates, cost lines and carried reserves and takes off the two corrections: 8,000 and
// 2,000 less 600 and 400 make 9,000. A new expense line has to join exactly one of the two lists.
void expenseTotal(const Section& section, const Expenses& expenses, Expenses::TotalNumbers numbers) {
    const Fields added{expenses.flatRate, expenses.farmFlatRates, expenses.signedLines, expenses.unsignedLines,
                       expenses.formedReserves.target};
    const Fields takenOff{expenses.commutingCosts, expenses.nonDeductible};
    // Both lists count as inputs, so that an entry in either shows that there are lines. The
    // formula is passed separately, because differsFromSum would add the deductions and arrive at
    // 11,000 in that example.
    const ComputedLine total{.result = expenses.total, .inputs = {added, takenOff}};

    // A total of 0 without any lines is accepted. This rule needs all inputs empty and the next
    // needs at least one given, so they never appear together.
    section.error(numbers.missingLines).at(expenses.total)
        .when(total.lacksInputs() && number(total.result) != 0_n)
        .say(concat("Es wurde die Summe der ", expenses.name, " eingetragen, es wurden aber keine Einzelwerte "
                    "angegeben."));

    section.error(numbers.wrongTotal).at(expenses.total)
        .when(total.differsFrom(sum(added) - sum(takenOff)))
        .say(concat("Der bei der Summe der ", expenses.name, " eingetragene Wert entspricht nicht der sich "
                    "rechnerisch ergebenden Summe aus den erklärten Einzelwerten."));
}

void commutingNeedsVehicleCosts(RuleDraft rule, FieldKey commutingCosts, const Fields& vehicleCosts) {
    // Starts from a claimed correction and stays true only while each vehicle line is empty or 0.
    // A single other amount refutes it, so the lines are tested one by one and not as a sum.
    Condition isUnfounded = number(commutingCosts) > 0_n;
    for (const Reference& line : vehicleCosts.references()) {
        isUnfounded = isUnfounded && (number(line) == 0_n || areAllEmpty(line));
    }

    rule.at(commutingCosts)
        .when(isUnfounded)
        .say("Der Korrekturbetrag zu den Kfz-Kosten für Wege zwischen Wohnung und Betriebsstätte kann nicht ohne "
             "Angabe von tatsächlichen beziehungsweise pauschalierten Kfz-Kosten vorliegen.");
}

// The condition does not look at the total of the reductions, so the caller has to express through
// applies that reductions are claimed.
void reductionsNeedAddBacks(RuleDraft rule, const CostReductions& reductions, const Condition& applies) {
    rule.at(reductions.total)
        .when(applies && areAllEmpty(reductions.addBacks))
        .say("Es werden Herabsetzungsbeträge nach § 7g Absatz 2 Satz 3 EStG geltend gemacht, obwohl keine "
             "Hinzurechnungsbeträge nach § 7g Absatz 2 Satz 1 EStG erklärt werden.");
}

// Needs an entry on both sides, which keeps it apart from the rule above. Reductions of 5,000
// against 3,000 and 1,500 added back are too high; 4,500 would pass.
void reductionsStayWithinAddBacks(RuleDraft rule, const CostReductions& reductions) {
    rule.at(reductions.total)
        .when(areAllGiven(reductions.total) && isAnyGiven(reductions.addBacks)
              && number(reductions.total) > sum(reductions.addBacks))
        .say("Die geltend gemachten Herabsetzungsbeträge dürfen die Hinzurechnungsbeträge nicht übersteigen (§ 7g "
             "Absatz 2 EStG).");
}

}  // namespace tesk_e77_2025::rules
