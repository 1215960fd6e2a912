// ER lines 21, 35 and 38 to 41: from the profit-effective changes of all classes to the taxable profit.

#include "form/rules/families/computed_line.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::er {
namespace {

// Checks a chain of declared totals: two totals over the classes, the balance of the two, and the
// taxable profit. Each step describes its arithmetic as a ComputedLine, a result field with its
// inputs, and reports a wrong value, a missing result and a result without inputs on that result
// field. The three keys below are shared because the result of one step is an input of a later
// one. The steps pass no values to each other and meet only in these declared fields.
constexpr FieldKey kAdditionalTotal = E6600810;
constexpr FieldKey kReducedTotal = E6600820;
constexpr FieldKey kProfitEffect = E6600830;

void additionalTotal(const Section& section) {
    const Fields classTotals{E6607017, E6607037, E6607057, E6607226, E6607317, E6607337, E6607357,
                             E6607393, E6607637, E6607417, E6607437, E6607515, E6607717, E6607737};
    const ComputedLine line{.result = kAdditionalTotal, .inputs = classTotals};

    section.error(669500).at(line.result)
        .when(line.differsFromSum())
        .say("Die Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Mehrbeträge weicht von "
             "der Summe der Einzelbeträge ab.");

    // This rule and the next are mirror images: entries without a total, and a total without
    // entries.
    section.error(669603).at(line.result)
        .when(line.isMissing())
        .say("Es wurden gewinnwirksame Erhöhungen und Minderungen der Mehrbeträge in den Zeilen 7 bis 20 eingegeben, "
             "die Gesamtsumme in Zeile 21 jedoch nicht.");

    section.error(669604).at(line.result)
        .when(line.lacksInputs())
        .say("Es wurde die Gesamtsumme in Zeile 21 angegeben, jedoch keine gewinnwirksamen Erhöhungen "
             "beziehungsweise Minderungen der Mehrbeträge in den Zeilen 7 bis 20.");
}

void reducedTotal(const Section& section) {
    const Fields classTotals{E6607025, E6607045, E6607065, E6607255, E6607327, E6607347, E6607367,
                             E6607627, E6607425, E6607445, E6607521, E6607725, E6607745};
    const ComputedLine line{.result = kReducedTotal, .inputs = classTotals};

    section.error(669550).at(line.result)
        .when(line.differsFromSum())
        .say("Die Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Minderbeträge weicht "
             "von der Summe der Einzelbeträge ab.");

    section.error(669606).at(line.result)
        .when(line.isMissing())
        .say("Es wurden gewinnwirksame Erhöhungen und Minderungen der Minderbeträge in den Zeilen 22 bis 34 "
             "eingegeben, die Gesamtsumme in Zeile 35 jedoch nicht.");

    section.error(669607).at(line.result)
        .when(line.lacksInputs())
        .say("Es wurde die Gesamtsumme in Zeile 35 angegeben, jedoch keine gewinnwirksamen Erhöhungen und "
             "Minderungen der Minderbeträge in den Zeilen 22 bis 34.");
}

void profitEffect(const Section& section) {
    // The inputs serve the two checks for missing entries. Their plain sum is not the expected
    // result, because the reduced total is subtracted.
    const ComputedLine line{.result = kProfitEffect, .inputs = {kAdditionalTotal, kReducedTotal}};

    // Totals of 500 and 200 have to give 300, whereas differsFromSum() would ask for 700.
    section.error(669555).at(line.result)
        .when(line.differsFrom(number(kAdditionalTotal) - number(kReducedTotal)))
        .say("Die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge weicht vom Saldo der "
             "Einzelbeträge ab.");

    // One of the two totals is enough to require the balance.
    section.error(669608).at(line.result)
        .when(line.isMissing())
        .say("Es wurde die Gesamtsumme der Minderbeträge oder die Gesamtsumme der Mehrbeträge eingegeben, die "
             "Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge jedoch nicht.");

    section.error(669609).at(line.result)
        .when(line.lacksInputs())
        .say("Es wurde die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge eingegeben, "
             "aber weder die Gesamtsumme der Minderbeträge noch die Gesamtsumme der Mehrbeträge.");
}

void taxableProfit(const Section& section) {
    const FieldKey fundIncome = E6600863;
    const FieldKey fundCorrection = E6600864;
    const FieldKey partialIncome = E6600861;
    const FieldKey partialIncomeCorrection = E6600862;
    // Only the two corrections enter the profit, not the full amounts they belong to. A profit
    // effect of 300 with corrections of -40 and 10 gives 270.
    const ComputedLine line{.result = E6600889, .inputs = {kProfitEffect, fundCorrection, partialIncomeCorrection}};

    // Both fields empty is fine, and so is both given. The finding stands on the full amount even
    // if the correction is the one that is missing.
    section.error(669600).at(partialIncome)
        .when(isPartlyGiven(partialIncome, partialIncomeCorrection))
        .say("Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren beziehungsweise § 8b KStG wurden "
             "nicht gemeinsam angegeben.");

    section.error(669605).at(line.result)
        .when(line.differsFromSum())
        .say("Der steuerpflichtige Gewinn/Verlust der Ergänzungsrechnung weicht vom Saldo der Einzelbeträge ab.");

    section.error(669601).at(fundIncome)
        .when(isPartlyGiven(fundIncome, fundCorrection))
        .say("Der Gesamtbetrag und der Korrekturbetrag für bereits berücksichtigte Beträge, für die "
             "Steuerbefreiungen nach InvStG gelten (ohne Beträge laut Zeile 40), wurden nicht gemeinsam angegeben.");

    section.error(669610).at(line.result)
        .when(line.isMissing())
        .say("Es wurde die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge oder "
             "Korrekturbeträge in Zeile 39 oder 40 eingegeben, der steuerpflichtige Gewinn/Verlust der "
             "Ergänzungsrechnung jedoch nicht.");

    section.error(669611).at(line.result)
        .when(line.lacksInputs())
        .say("Es wurde der steuerpflichtige Gewinn/Verlust der Ergänzungsrechnung angegeben, jedoch weder die "
             "Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge noch Korrekturbeträge in "
             "Zeile 39 oder 40.");
}

}  // namespace

// Each step gets the group that holds its own result.
void profit(RuleBook& rules) {
    additionalTotal(rules.section("/ER/Mehrbetrag/GesamtSum"));
    reducedTotal(rules.section("/ER/Minderbetraege/GesamtSum"));
    profitEffect(rules.section("/ER/Gewinnauswirkung"));
    taxableProfit(rules.section("/ER/Stpfl_GuV"));
}

}  // namespace tesk_e77_2025::rules::er
