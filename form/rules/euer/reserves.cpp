// EÜR lines 99 to 105: reserves, hidden reserves and compensating items.

#include "form/rules/families/reserves.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {

// The two grand totals are declared up front because the rule on explanations needs both, besides
// the checks on each of them.
void reserves(RuleBook& rules) {
    const Section section = rules.section("/EUER/Erg_Angabe/Rueckl_stille_Reserve");
    const FieldKey totalFormed = E6006301;
    const FieldKey totalDissolved = E6006302;
    const FieldKey explanations = E6006320;

    // Takes the income field as well, since compensating items are also weighed against the
    // proceeds under a number of their own.
    formationLines(section, {.reserves = {600458, 600459, 600460},
                             .hiddenReserves = {600461, 600462, 600463},
                             .compensatingItems = {600464, 600465, 600466},
                             .itemsAboveProceeds = 600874, .proceeds = E6000801, .incomeNoun = "Betriebseinnahmen"});

    // The total of what was formed rests on three partial totals: 2,000, 1,000 and 500 call for
    // 3,500.
    const auto formed = ReserveTotal::ofFormation(section, {totalFormed, {E6005901, E6006901, E6005401}});
    formed.mustHaveLines(600862);
    formed.mustMatchLines(600875);
    formed.mustBeGiven(600859);

    dissolutionLines(section, {.reserves = {600467, 600468, 600469},
                               .compensatingItems = {600470, 600471, 600472},
                               .nothingDissolved = 600872, .tooLittleDissolved = 600873});

    // Only two partial totals feed this one, as hidden reserves have no dissolution line here. The
    // rule below looks at the two grand totals alone, so either of them, even with 0 entered, is
    // enough to justify explanations.
    const auto dissolved = ReserveTotal::ofDissolution(section, {totalDissolved, {E6005902, E6005402}});
    dissolved.mustBeGiven(600889);
    dissolved.mustHaveLines(600884);

    (section / "Aufloesung/GesamtSum").error(600891).at(explanations)
        .when(areAllGiven(explanations) && areAllEmpty(totalFormed, totalDissolved))
        .say("Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Rücklagen, stille Reserven "
             "und/oder Ausgleichsposten eingegeben haben.");

    dissolved.mustMatchLines(600990);
}

}  // namespace tesk_e77_2025::rules::euer
