/*
 * Completes a rule whose number and field the caller has already set; a depreciation of -50 is
 * reported only once the kind of income is given too.
 */
#include "form/rules/families/income_type.h"

namespace tesk_e77_2025::rules {

void negativeDepreciation(RuleDraft& rule, FieldKey depreciation) {
    rule.when(areAllGiven(depreciation, kIncomeType) && number(depreciation) < 0_n && isNoFarm())
        .say("Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der "
             "Zuordnung zur Einkunftsart nicht der Wert 1 (= Einkünfte aus Land- und Forstwirtschaft) angegeben "
             "wurde.");
}

}  // namespace tesk_e77_2025::rules
