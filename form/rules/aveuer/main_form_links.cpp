// AVEÜR lines 59 and 86: entries that depend on what the EÜR says. The AVSE has no such rules.

#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::aveuer {

void mainFormLinks(RuleBook& rules) {
    const FieldKey depreciation = E6007360;
    const FieldKey incomeType = E6000603;
    rules.section("/AVEUER/Bewegliche_WG/Andere/Einz").error(600083).at(depreciation).global()
        .when(areAllGiven(depreciation, incomeType) && number(depreciation) < 0_n && isValueNotIn(incomeType, {"1"}))
        .say("Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der "
             "Zuordnung zur Einkunftsart nicht der Wert 1 (= Einkünfte aus Land- und Forstwirtschaft) angegeben "
             "wurde.");

    // Except in a corporation, disposing of shares calls for a correction of the profit.
    const FieldKey disposals = E6007421;
    const Fields partialIncomeCorrection{E6006902, E6006903};
    rules.section("/AVEUER/Finanzanlage/Unternehmensanteile/Sum").error(600649).at(disposals).global()
        .when(areAllGiven(disposals) && number(disposals) > 0_n && areAllEmpty(partialIncomeCorrection)
              && isValueNotIn(legalFormGroup(), {"KOE"}))
        .say("Es liegen Eintragungen zum Anlagenabgang bei Unternehmensanteilen vor, deren Erträge dem "
             "Teileinkünfteverfahren oder § 8b KStG unterliegen (Anlage AVEÜR, Summe der Abgänge von Anteilen an "
             "Unternehmen et cetera). Jedoch wurde in der Anlage EÜR keine Eintragung zur Korrektur des Gewinns, für "
             "bereits berücksichtigte Beträge für die das Teileinkünfteverfahren oder § 8b KStG gilt, gemacht.");
}

}  // namespace tesk_e77_2025::rules::aveuer
