// SE lines 8 to 18: a partner's special business income. The itemised lines that the EÜR has too are in
// families/twin_lines.cpp.

#include "form/rules/families/income.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::se {

// Checks the itemised groups first, then the reserves taken over, and last the total. That total,
// E6301201, is the starting amount of the profit computation.
void specialIncome(RuleBook& rules) {
    const Section section = rules.section("/SE/Sonder_BEin");
    // The ten lines are what the total is made of. E6301101 is among them and is also the target
    // of the dissolved reserves, so a wrong transfer alters the total as well.
    const Income income{
        .name = "Sonderbetriebseinnahmen",
        .lines = {E6300010, E6300011, E6300012, E6300013, E6300601, E6300701, E6300801, E6300901, E6301001, E6301101},
        .total = E6301201,
        .dissolvedReserves = {.sources = E6306302, .target = E6301101},
    };

    incomeLine(section, {.group = "Dienst_an_Ges", .numbers = {630300, 630301, 630302},
                         .subject = "zu Vergütungen für eine Tätigkeit im Dienst der Gesellschaft"});
    incomeLine(section, {.group = "Hingabe_Darlehen", .numbers = {630303, 630304, 630305},
                         .subject = "zu Vergütungen für die Hingabe von Darlehen"});
    incomeLine(section, {.group = "Ueberlassung_WG", .numbers = {630306, 630307, 630308},
                         .subject = "zu Vergütungen für die Überlassung von Wirtschaftsgütern"});
    incomeLine(section, {.group = "Sonst_BEin", .numbers = {630309, 630310, 630311},
                         .subject = "zu sonstigen Sonderbetriebseinnahmen"});

    // Compares line E6301101 with the total that reserves.cpp checks for the dissolution,
    // E6306302.
    dissolvedReserves(section / "Ruecklagen_Ausgleichsposten", income,
                      {.missingTarget = 634009, .missingSource = 634008, .wrongTarget = 634010});
    // Deals with a total that has no lines or does not match them; an annex without any total is
    // left to the rule below.
    incomeTotal(section / "GesamtSum", income, {.missingLines = 630260, .wrongTotal = 630271});

    (section / "GesamtSum").error(630253).at(income.total).global()
        .when(exists("/SE") && areAllEmpty(income.total))
        .say("Es liegt kein Eintrag zur Summe der Sonderbetriebseinnahmen vor.");
}

}  // namespace tesk_e77_2025::rules::se
