// AVEÜR lines 59 and 86: entries that depend on what the EÜR says. The AVSE has no such rules.

#include "form/rules/families/income_type.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::aveuer {

void mainFormLinks(RuleBook& rules) {
    const FieldKey depreciation = E6007360;
    negativeDepreciation(rules.section("/AVEUER/Bewegliche_WG/Andere/Einz").error(600083).at(depreciation).global(),
                         depreciation);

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
