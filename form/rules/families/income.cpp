/*
 * Builds the rules on the total of an income section and on the dissolved reserves that are
 * carried into it. Both functions only attach rules to the section they are given and hold no
 * state. The rule numbers and the income's name come from the caller, so one wording serves each
 * kind of income.
 */
#include "form/rules/families/income.h"

#include "form/rules/families/computed_line.h"

namespace tesk_e77_2025::rules {

void incomeTotal(const Section& section, const Income& income, Income::TotalNumbers numbers) {
    const ComputedLine total{.result = income.total, .inputs = income.lines};

    // The comparison with 0 lets a declared total of 0 stand without any lines, whereas 500
    // without lines is reported.
    section.error(numbers.missingLines).at(income.total)
        .when(total.lacksInputs() && number(total.result) != 0_n)
        .say(concat("Es wurde die Summe der ", income.name, " angegeben, aber keine Einzelwerte."));

    section.error(numbers.wrongTotal).at(income.total)
        .when(total.differsFromSum())
        .say(concat("Die eingetragene Summe der ", income.name, " entspricht nicht der Summe der Einzelwerte."));
}

void dissolvedReserves(const Section& section, const Income& income, Transfer::Numbers numbers) {
    const Transfer& reserves = income.dissolvedReserves;

    // The three rules are all reported at the target, even where it is the source that is missing,
    // because the target is the field in the scheme of this total.
    section.error(numbers.wrongTarget).at(reserves.target)
        .when(reserves.targetDiffers())
        .say("Der Wert für die Auflösung von Rücklagen und/oder Ausgleichsposten wurde fehlerhaft übertragen.");

    section.error(numbers.missingSource).at(reserves.target)
        .when(reserves.sourceIsMissing())
        .say(concat("Der Wert für die Auflösung von Rücklagen und/oder Ausgleichsposten wurde in das "
                    "Berechnungsschema zur Ermittlung der Summe ", income.name, " eingetragen. Der zu übertragende "
                    "Wert selbst (Gesamtsumme Auflösung der Rücklagen und/oder Ausgleichsposten) wurde jedoch nicht "
                    "angegeben."));

    section.error(numbers.missingTarget).at(reserves.target)
        .when(reserves.targetIsMissing())
        .say(concat("Die Gesamtsumme aus der Auflösung der Rücklagen und/oder Ausgleichsposten wurde nicht in das "
                    "Berechnungsschema zur Ermittlung der Summe ", income.name, " übertragen."));
}

}  // namespace tesk_e77_2025::rules
