// LuF lines 14 to 17: the flat-rate expenses for the use of wood, as a share of what the wood brought in.

#include "form/rules/families/computed_line.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::luf {
namespace {

constexpr FieldKey kStandingIncome = E6701301;
constexpr FieldKey kStandingExpenses = E6701302;
constexpr FieldKey kFelledIncome = E6701401;
constexpr FieldKey kFelledExpenses = E6701402;
constexpr FieldKey kTotal = E6701501;

void application(const Section& section) {
    const FieldKey flatRateIsAppliedFor = E6701201;

    // An expense amount entered alone does not trigger this rule. It is reported by the pair rules
    // further down, because its income is then empty.
    section.error(670100).at(flatRateIsAppliedFor)
        .when(areAllEmpty(flatRateIsAppliedFor) && isAnyGiven(kStandingIncome, kFelledIncome, kTotal))
        .say("Es sind Eintragungen zur Berechnung der pauschalen Betriebsausgaben bei forstwirtschaftlichen "
             "Holznutzungen (§ 51 EStDV) in den Zeilen 15 bis 17 vorhanden, obwohl der Abzug pauschaler "
             "Betriebsausgaben in Zeile 14 nicht beantragt wurde. Dies ist nicht zulässig. Ein Antrag wäre nur bei "
             "einer forstwirtschaftlichen Nutzung bis 50 ha möglich.");
}

// Holds only when both amounts are there, so a half-filled pair is left to the pair rule and gets
// one message instead of two. The product is rounded to cents before the comparison: 20 percent of
// 100.03 is 20.006, so 20.01 is expected, and without the rounding no entry in whole cents could
// match.
Condition isNotTheShare(FieldKey expenses, Number share, FieldKey income) {
    return areAllGiven(expenses, income) && number(expenses) != roundUpToCents(std::move(share) * number(income));
}

void standingWood(const Section& section) {
    section.error(670101).at(kStandingIncome)
        .when(isPartlyGiven(kStandingIncome, kStandingExpenses))
        .say("Bei der Berechnung der pauschalen Betriebsausgaben für die Verwertung von Holz auf dem Stamm in Zeile 15 "
             "müssen die Einnahmen und die pauschalen Betriebsausgaben gemeinsam angegeben werden.");

    section.error(670102).at(kStandingExpenses)
        .when(isNotTheShare(kStandingExpenses, 0.2_n, kStandingIncome))
        .say("Die pauschalen Betriebsausgaben in Zeile 15 ergeben nicht 20 Prozent der Einnahmen.");
}

// Works like the rules for standing wood, but with the higher share: an income of 1,000 needs
// expenses of exactly 550 here, where standing wood needs 200.
void felledWood(const Section& section) {
    section.error(670103).at(kFelledIncome)
        .when(isPartlyGiven(kFelledIncome, kFelledExpenses))
        .say("Bei der Berechnung der pauschalen Betriebsausgaben für die Verwertung von eingeschlagenem Holz in Zeile "
             "16 müssen die Einnahmen und die pauschalen Betriebsausgaben gemeinsam angegeben werden.");

    section.error(670104).at(kFelledExpenses)
        .when(isNotTheShare(kFelledExpenses, 0.55_n, kFelledIncome))
        .say("Die pauschalen Betriebsausgaben in Zeile 16 ergeben nicht 55 Prozent der Einnahmen.");
}

void totalExpenses(const Section& section) {
    const ComputedLine total{.result = kTotal, .inputs = {kStandingExpenses, kFelledExpenses}};

    section.error(670105).at(kTotal)
        .when(total.isMissing())
        .say("Es wurden Einzelbeträge für pauschale Betriebsausgaben in den Zeilen 15 bis 16 erklärt. Die Summe der "
             "Betriebsausgaben in Zeile 17 wurde jedoch nicht eingetragen.");

    section.error(670106).at(kTotal)
        .when(total.differsFromSum())
        .say("Die sich rechnerisch ergebende Summe aus den pauschalen Betriebsausgaben stimmt nicht mit der "
             "angegebenen Summe in Zeile 17 überein.");

    section.error(670107).at(kTotal)
        .when(total.lacksInputs())
        .say("Die Summe der Betriebsausgaben in Zeile 17 wurde erklärt. Es wurde jedoch kein Einzelbetrag in den "
             "Zeilen 15 bis 16 eingetragen.");
}

void incomeAgainstEuer(const Section& section) {
    const Fields fromWood{kStandingIncome, kFelledIncome};
    // Wood income of 5,010 against a sum of 5,000 in these fields still passes, while 5,010.01 is
    // reported. If neither wood income is given, the rule stays silent whatever the EÜR shows.
    const Fields inEuer{E6000101, E6000301, E6000401, E6000501, E6000601, E6001001};

    // Up to 10 euros more are tolerated.
    section.error(670108).at(kStandingIncome).global()
        .when(isAnyGiven(fromWood) && sum(fromWood) > sum(inEuer) + 10_n)
        .say("Die bei der Ermittlung der pauschalen Betriebsausgaben bei forstwirtschaftlichen Holznutzungen (§ 51 "
             "EStDV) zugrunde gelegten Einnahmen (Zeilen 15 und 16) sind höher als die auf der Anlage EÜR erklärten "
             "Betriebseinnahmen in den Zeilen 12 bis 17 und 21. Dies ist nicht zulässig. Die Einnahmen sind auf der "
             "Anlage EÜR vollständig zu erklären.");
}

}  // namespace

// Gives each group of fields its own subsection, while the rule about the application works on the
// parent section.
void forestry(RuleBook& rules) {
    const Section section = rules.section("/LuF/Forst_BAus_P51");
    application(section);
    standingWood(section / "Holz_Stamm");
    felledWood(section / "Holz_eingeschlagen");
    totalExpenses(section / "GesamtSum");
    // The rule reports at the standing income, so it gets that field's group, although it adds up
    // the felled income too.
    incomeAgainstEuer(section / "Holz_Stamm");
}

}  // namespace tesk_e77_2025::rules::luf
