// SZ lines 12 to 17: by how much the withdrawals exceed profit and contributions, in this year and in all years.

#include "form/rules/families/computed_line.h"
#include "form/rules/families/transfers.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::sz {
namespace {

// Writes the rules that carry withdrawals, contributions and profit into one balance and add that
// balance to the earlier years. transfersFromEuer() checks the two amounts that come from the EÜR;
// balances() checks the profit, which comes from the result of relevantProfit(), and then the two
// computed lines. The balance of this year is the result of the first computed line and an input
// of the second. The final total feeds sixPercent() among the rules for the interest that is not
// deductible.
constexpr FieldKey kWithdrawals = E6012501;
constexpr FieldKey kProfit = E6012201;
constexpr FieldKey kContributions = E6012301;
constexpr FieldKey kThisYear = E6012601;
constexpr FieldKey kEarlierYears = E6011301;

// Withdrawals and contributions get the same three rules: the amounts differ, the EÜR side is
// empty, or the SZ side is empty. A change to one of the two transfers will mostly be due in the
// other as well. These rules read fields of the EÜR and are marked global(); those in balances()
// stay within the SZ and are not.
void transfersFromEuer(const Section& section) {
    const Transfer withdrawals{.sources = E6006601, .target = kWithdrawals};
    const Transfer contributions{.sources = E6006701, .target = kContributions};

    section.error(606600).at(kWithdrawals).global()
        .when(withdrawals.targetDiffers())
        .say("Die Entnahmen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) "
             "entsprechen nicht den Entnahmen in der Anlage EÜR (Entnahmen im Sinne des § 4 Absatz 4a EStG).");

    section.error(606610).at(kContributions).global()
        .when(contributions.targetDiffers())
        .say("Die Einlagen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) "
             "entsprechen nicht den Einlagen in der Anlage EÜR (Einlagen im Sinne des § 4 Absatz 4a EStG).");

    section.error(606601).at(kWithdrawals).global()
        .when(withdrawals.sourceIsMissing())
        .say("Es wurden Entnahmen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden "
             "Wirtschaftsjahres) erklärt, die Entnahmen in der Anlage EÜR (Entnahmen im Sinne des § 4 Absatz 4a EStG) "
             "wurden jedoch nicht angegeben.");

    // Withdrawals in the EÜR do not by themselves call for an SZ, so the rule applies only where
    // the annex exists. The same holds for the contributions below.
    section.error(606602).at(kWithdrawals).global()
        .when(exists("/SZ") && withdrawals.targetIsMissing())
        .say("In der Anlage EÜR wurden Angaben zu den Entnahmen (Entnahmen im Sinne des § 4 Absatz 4a EStG) gemacht, "
             "es wurden jedoch keine Entnahmen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden "
             "Wirtschaftsjahres) erklärt.");

    section.error(606611).at(kContributions).global()
        .when(contributions.sourceIsMissing())
        .say("Es wurden in der Anlage SZ Einlagen (Ermittlung der Über-/Unterentnahmen des laufenden "
             "Wirtschaftsjahres) erklärt, die Einlagen in der Anlage EÜR (Einlagen im Sinne des § 4 Absatz 4a EStG) "
             "wurden jedoch nicht eingegeben.");

    section.error(606612).at(kContributions).global()
        .when(exists("/SZ") && contributions.targetIsMissing())
        .say("In der Anlage EÜR wurden Angaben zu den Einlagen (Einlagen im Sinne des § 4 Absatz 4a EStG) gemacht, es "
             "wurden jedoch keine Einlagen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden "
             "Wirtschaftsjahres) erklärt.");
}

// A positive balance means that more was withdrawn than profit and contributions cover, a negative
// one that less was. Neither of the two computed lines is cut off at zero, because a negative
// balance has to be able to offset a positive one of other years.
void balances(const Section& section) {
    const Transfer profit{.sources = E6012802, .target = kProfit};
    const ComputedLine thisYear{.result = kThisYear, .inputs = {kWithdrawals, kProfit, kContributions}};
    const ComputedLine allYears{.result = E6011401, .inputs = {kThisYear, kEarlierYears}};

    section.error(606431).at(kThisYear)
        .when(thisYear.isMissing())
        .say("Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen, Gewinn/Verlust und/oder Einlagen sind "
             "angegeben, die Über-/Unterentnahme des laufenden Wirtschaftsjahres wurde jedoch nicht erklärt.");

    section.error(606432).at(kThisYear)
        .when(thisYear.lacksInputs())
        .say("Es wurde die Über-/Unterentnahme des laufenden Wirtschaftsjahres angegeben, es wurden aber weder "
             "Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen noch der Gewinn/Verlust noch Einlagen "
             "erklärt.");

    // Withdrawals of 50,000 euros, a profit of 30,000 and contributions of 5,000 give 15,000. A
    // loss is a negative profit and raises the balance: with -10,000 in place of 30,000 the result
    // is 55,000.
    section.error(606433).at(kThisYear)
        .when(thisYear.differsFrom(number(kWithdrawals) - number(kProfit) - number(kContributions)))
        .say("Der eingetragene Wert zu den Über-/Unterentnahmen des laufenden Wirtschaftsjahres entspricht nicht dem "
             "Saldo der Einzelwerte (Entnahmen - Gewinn/Verlust - Einlagen).");

    section.error(606421).at(kProfit)
        .when(profit.targetDiffers())
        .say("Der eingetragene Gewinn/Verlust für die Ermittlung der Über-/Unterentnahmen des laufenden "
             "Wirtschaftsjahres entspricht nicht dem rechnerisch ermittelten maßgeblichen Gewinn/Verlust für Zwecke "
             "des § 4 Absatz 4a EStG.");

    section.error(606489).at(allYears.result)
        .when(allYears.differsFromSum())
        .say("Der eingetragene Wert zu den kumulierten Über-/Unterentnahmen entspricht nicht der Summe der "
             "Einzelwerte.");

    section.error(606490).at(allYears.result)
        .when(allYears.lacksInputs())
        .say("Es wurden die kumulierten Über-/Unterentnahmen angegeben, es wurden jedoch weder die "
             "Über-/Unterentnahmen des laufenden noch der vergangenen Wirtschaftsjahre angegeben.");

    section.error(606494).at(allYears.result)
        .when(allYears.isMissing())
        .say("Es wurden die Über-/Unterentnahmen des laufenden oder der vergangenen Wirtschaftsjahre angegeben, es "
             "wurden jedoch nicht die kumulierten Über-/Unterentnahmen angegeben.");

    // One rule serves both directions here, since either line without the other is an error. The
    // transfers from the EÜR need two, as their messages differ and one of them depends on the
    // annex being there.
    section.error(606652).at(kProfit)
        .when(isPartlyGiven(profit.sources, profit.target))
        .say("Der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG in Zeile 11 und die Zeile 13 müssen "
             "gemeinsam angegeben werden.");
}

}  // namespace

void overWithdrawals(RuleBook& rules) {
    const Section section = rules.section("/SZ/Erm_Ueber_Unterentnahme");
    transfersFromEuer(section);
    balances(section);
}

}  // namespace tesk_e77_2025::rules::sz
