// SE lines 93 to 99: a partner's reserves, hidden reserves and compensating items.

#include "form/rules/families/reserves.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::se {

// Handles formation and dissolution in turn, first the itemised lines and then the total over
// them.
void reserves(RuleBook& rules) {
    const Section section = rules.section("/SE/Erg_Angabe/Rueckl_stille_Reserve");

    formationLines(section, {.reserves = {630458, 630459, 630460},
                             .hiddenReserves = {630461, 630462, 630463},
                             .compensatingItems = {630464, 630465, 630466},
                             .itemsAboveProceeds = 630874, .proceeds = E6300801,
                             .incomeNoun = "Sonderbetriebseinnahmen"});

    // Adds three lines, one more than the dissolution below. The total E6306301 is the source that
    // specialExpenses carries into its own line for formed reserves.
    const auto formed = ReserveTotal::ofFormation(section, {E6306301, {E6305901, E6306901, E6305401}});
    formed.mustBeGiven(630859);
    formed.mustHaveLines(630862);
    formed.mustMatchLines(630875);

    dissolutionLines(section, {.reserves = {630467, 630468, 630469},
                               .compensatingItems = {630470, 630471, 630472},
                               .nothingDissolved = 630872, .tooLittleDissolved = 630873});

    // The total E6306302 is carried on as income: specialIncome expects it in E6301101. A key
    // changed here has to change there too.
    const auto dissolved = ReserveTotal::ofDissolution(section, {E6306302, {E6305902, E6305402}});
    dissolved.mustHaveLines(630884);
    dissolved.mustBeGiven(630889);
    dissolved.mustMatchLines(630990);
}

}  // namespace tesk_e77_2025::rules::se
