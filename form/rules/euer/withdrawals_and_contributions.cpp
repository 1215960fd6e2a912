// EÜR lines 106 and 107: what a sole trader took out of the business and put into it.
// The two decide how much debt interest is deductible (§ 4 (4a) EStG).

#include "form/rules/families/item_lines.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {

// The legal form limits only the three rules written out here. The two expenseLine calls pass no
// condition, so their checks on rows and totals are not tied to sole traders by this function.
void withdrawalsAndContributions(RuleBook& rules) {
    const Section section = rules.section("/EUER/Zus_Angabe_EinzelUntern/Entnahme_Einlage");
    const Condition isSoleTrader = legalFormIsIn({"TID"});
    const FieldKey withdrawals = E6006601;
    const FieldKey contributions = E6006701;
    // These two are summed as the least that the withdrawals must reach. With 3,000 and 1,000
    // against withdrawals of 3,500 and debt interest of 2,500, rule 600902 applies; with debt
    // interest of exactly 2,050 it does not. Empty withdrawals count as too little, so 600904 then
    // appears as well.
    const Fields privateUse{E6000901, E6001001};
    const FieldKey otherDebtInterest = E6004303;
    const FieldKey privateVehicleCosts = E6006103;

    expenseLine(section, {.group = "Entnahme", .numbers = {600480, 600481, 600482},
                          .subject = "zu Entnahmen einschließlich Sach-, Leitungs- und Nutzungsentnahmen"});

    // Debt interest up to 2,050 euros is deductible whatever was withdrawn.
    (section / "Entnahme/Sum").error(600902).at(withdrawals)
        .when(isSoleTrader && isAnyGiven(privateUse)
              && (areAllEmpty(withdrawals) || (areAllGiven(withdrawals) && sum(privateUse) > number(withdrawals)))
              && areAllGiven(otherDebtInterest) && number(otherDebtInterest) > 2050_n)
        .say("Der bei Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen eingetragene Wert darf nicht "
             "kleiner sein als die Summe der Werte Private Kfz-Nutzung und Sonstige Sach-, Nutzungs- und "
             "Leistungsentnahmen.");

    (section / "Entnahme/Sum").error(600904).at(withdrawals)
        .when(isSoleTrader && isAnyEmpty(withdrawals, contributions))
        .say("Die Entnahmen in Zeile 106 und Einlagen in Zeile 107 sind zwingend einzutragen (§ 4 Absatz 4a Satz 6 "
             "EStG).");

    // The contributions must at least cover the private vehicle costs: 300 against 500 is an
    // error, equal amounts pass. An entered 0 satisfies the demand for an entry above, but not
    // this comparison once such costs are claimed.
    expenseLine(section, {.group = "Einlage", .numbers = {600483, 600484, 600485},
                          .subject = "zu Einlagen einschließlich Sach-, Leitungs- und Nutzungsentnahmen"});

    (section / "Einlage/Sum").error(600903).at(contributions)
        .when(isSoleTrader && number(contributions) < number(privateVehicleCosts))
        .say("Die Eintragung zu den Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge übersteigt die "
             "Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen.");
}

}  // namespace tesk_e77_2025::rules::euer
