// SZ lines 5 to 11: the profit that withdrawals are measured against, from the EÜR's totals and four corrections.

#include <array>

#include "form/rules/families/computed_line.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/families/transfers.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::sz {
namespace {

// Writes the rules for the profit that overWithdrawals() takes over into its own balance. Income
// and expenses are set against the totals of the EÜR, and each of the four corrections first gets
// the common rules for an item line. Three of the corrections are then compared with related
// fields of the EÜR, while the tax-free profits have no such check here. result() closes the chain
// with the formula over the six amounts. The keys are shared, so one field is checked both as an
// entry of its own and as an input of the result.
constexpr FieldKey kIncome = E6014101;
constexpr FieldKey kExpenses = E6014201;
constexpr FieldKey kTaxFreeProfits = E6014301;
constexpr FieldKey kNonDeductibleExpenses = E6014401;
constexpr FieldKey kPartnershipShares = E6014501;
constexpr FieldKey kSaleOrChangeOfMethod = E6014601;

// One entry for each correction, passed to debtInterestLine() in turn. The three error numbers go
// by position and are not in ascending order, so sorting them would attach them to other checks.
// Only the partnership shares set a separate subject for the total, because their German wording
// takes another case there. Three of the group names appear again as path segments in
// relevantProfit(), and a renamed group has to be changed in both places.
constexpr auto kCorrections = std::to_array<ItemLine>({
    {.group = "Steuerfreier_Gewinn", .numbers = {606661, 606659, 606660},
     .subject = "zu steuerfreien Gewinnen, die nicht in der Anlage EÜR enthalten sind, bei der Ermittlung des "
                "maßgeblichen Gewinns/Verlusts"},
    {.group = "Nicht_abziehb_Betriebsausgaben", .numbers = {606664, 606662, 606663},
     .subject = "zu nicht abziehbaren Betriebsausgaben bei der Ermittlung des maßgeblichen Gewinns/Verlusts"},
    {.group = "Personengesellsch_Kostentraegergem", .numbers = {606667, 606665, 606666},
     .subject = "der Gewinne/Verluste aus Beteiligungen an vermögensverwaltenden Personengesellschaften und die "
                "Ergebnisanteile aus Kostenträgergemeinschaften (in Zeile 91 der Anlage EÜR enthalten) bei der "
                "Ermittlung des maßgeblichen Gewinns/Verlusts",
     .totalSubject = "zu Gewinnen/Verlusten aus Beteiligungen an vermögensverwaltenden Personengesellschaften und "
                     "Ergebnisanteilen aus Kostenträgergemeinschaften (in Zeile 91 der Anlage EÜR enthalten) bei der "
                     "Ermittlung des maßgeblichen Gewinns/Verlusts"},
    {.group = "Verausserung_Aufgabe", .numbers = {606670, 606668, 606669},
     .subject = "zu Veräußerungs-/Aufgabegewinnen beziehungsweise Veräußerungs-/Aufgabeverlusten und "
                "Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart bei der Ermittlung des maßgeblichen "
                "Gewinns/Verlusts"},
});

void incomeAndExpenses(const Section& section) {
    const FieldKey incomeInEuer = E6001201;
    const FieldKey expensesInEuer = E6005301;

    section.error(606656).at(kIncome).global()
        .when(areAllGiven(kIncome) && number(kIncome) != number(incomeInEuer))
        .say("Die in Anlage SZ eingetragenen Einnahmen in Zeile 5 entsprechen nicht den eingegebenen Einnahmen laut "
             "Zeile 23 der Anlage EÜR.");

    section.error(606657).at(kIncome).global()
        .when(exists("/SZ") && isAnyEmpty(kIncome, kExpenses))
        .say("In der Anlage SZ fehlt eine Eintragung zu den Betriebseinnahmen in Zeile 5 und zu den Betriebsausgaben "
             "in Zeile 6.");

    section.error(606658).at(kExpenses).global()
        .when(areAllGiven(kExpenses) && number(kExpenses) != number(expensesInEuer))
        .say("Die in Anlage SZ eingetragenen Ausgaben in Zeile 6 entsprechen nicht den eingegebenen Ausgaben laut "
             "Zeile 75 der Anlage EÜR.");
}

void nonDeductibleExpenses(const Section& section) {
    const FieldKey gifts = E6004001;
    const FieldKey entertainment = E6004101;
    const FieldKey homeOffice = E6005102;
    const FieldKey other = E6004301;
    const FieldKey commuting = E6002701;
    const FieldKey distanceAllowance = E6003702;
    const Condition euerHasSome = isAnyGiven(gifts, entertainment, homeOffice, other, commuting, distanceAllowance);
    const Condition noFlatRateIsClaimed = areAllEmpty(E6701101, E6701501, E6002304);

    // Being given is not enough, as a field may hold 0, so an amount is asked for too. Four fields
    // are added up and must exceed zero together, while the home office and the other expenses are
    // each tested for being unequal to zero and count even when negative. If the other expenses
    // are -50 and the rest is 0, the rule still applies.
    section.error(606671).at(kNonDeductibleExpenses).global()
        .when(exists("/SZ") && areAllEmpty(kNonDeductibleExpenses) && euerHasSome
              && (sum(gifts, entertainment, commuting, distanceAllowance) > 0_n
                  || number(homeOffice) != 0_n || number(other) != 0_n)
              && noFlatRateIsClaimed)
        .say("Bei der Ermittlung der nicht abziehbaren Schuldzinsen wurde keine Eintragung zu nicht abziehbaren "
             "Betriebsausgaben in Zeile 8 vorgenommen, obwohl in der Anlage EÜR nicht abziehbare Betriebsausgaben (in "
             "Zeile 62, 63, 65, 67, 72 und/oder 73) vorliegen.");

    section.error(606672).at(kNonDeductibleExpenses).global()
        .when(areAllGiven(kNonDeductibleExpenses) && euerHasSome
              && number(kNonDeductibleExpenses)
                     < sum(gifts, entertainment, homeOffice, other, commuting) - number(distanceAllowance)
              && noFlatRateIsClaimed)
        .say("Bei der Ermittlung der nicht abziehbaren Schuldzinsen müssen die nicht abziehbaren Betriebsausgaben in "
             "Zeile 8 mindestens der Summe der in der Anlage EÜR erklärten nicht abziehbaren Betriebsausgaben "
             "entsprechen (Zeile 62 + Zeile 63 + Zeile 65 + Zeile 67 + Zeile 72 - Zeile 73). Gegebenenfalls können "
             "weitere Beträge vorliegen, die zusätzlich in Zeile 8 zu berücksichtigen sind (zum Beispiel (Teil-) "
             "Beträge aus Zeile 74 der Anlage EÜR).");
}

void partnershipShares(const Section& section) {
    const Transfer shares{.sources = E6006703, .target = kPartnershipShares};

    section.error(606673).at(kPartnershipShares).global()
        .when(shares.sourceIsMissing())
        .say("Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden Ergebnisanteile aus "
             "Kostenträgergemeinschaften oder vermögensverwaltenden Personengesellschaften in Zeile 9 berücksichtigt, "
             "obwohl in der Anlage EÜR keine Ergebnisanteile aus Beteiligungen an Personengesellschaften (Zeile 91) "
             "angesetzt worden sind.");
}

void saleOrChangeOfMethod(const Section& section) {
    const FieldKey termination = E6000502;
    const FieldKey changeOfMethod = E6006702;
    // The code 2 is a transfer without payment.
    const Condition wasNeitherSoldNorClosed =
        areAllEmpty(termination) || (areAllGiven(termination) && text(termination) == "2");

    // All three parts must hold together. An entry of 5,000 euros with termination code 2 and no
    // amount for the change of method is reported; with another code, or with the change of method
    // filled in, it is not. An entry of 0 claims nothing and passes.
    section.error(606675).at(kSaleOrChangeOfMethod).global()
        .when(areAllGiven(kSaleOrChangeOfMethod) && number(kSaleOrChangeOfMethod) != 0_n
              && wasNeitherSoldNorClosed && areAllEmpty(changeOfMethod))
        .say("Bei der Ermittlung der nicht abziehbaren Schuldzinsen wurden ein Veräußerungs-/Aufgabegewinn/-verlust "
             "und/oder Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart in Zeile 10 eingegeben, obwohl der "
             "Betrieb im Wirtschaftsjahr laut Zeile 10 der Anlage EÜR weder veräußert/aufgegeben wurde noch "
             "Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart in der Anlage EÜR (in Zeile 89) vorliegen.");

    section.error(606676).at(kSaleOrChangeOfMethod).global()
        .when(exists("/SZ") && areAllEmpty(kSaleOrChangeOfMethod)
              && areAllGiven(changeOfMethod) && number(changeOfMethod) != 0_n)
        .say("Bei der Ermittlung der nicht abziehbaren Schuldzinsen wurde keine Eintragung zum "
             "Veräußerungs-/Aufgabegewinn/-verlust und/oder Hinzu-/Abrechnungen beim Wechsel der Gewinnermittlungsart "
             "in Zeile 10 vorgenommen, obwohl in der Anlage EÜR Hinzu-/Abrechnungen beim Wechsel der "
             "Gewinnermittlungsart (in Zeile 89) vorliegen.");
}

void result(const Section& section) {
    const ComputedLine profit{
        .result = E6012802,
        .inputs = {kIncome, kExpenses, kTaxFreeProfits, kNonDeductibleExpenses, kPartnershipShares,
                   kSaleOrChangeOfMethod}};

    section.error(606414).at(profit.result)
        .when(profit.isMissing())
        .say("Es wurden Betriebseinnahmen, Betriebsausgaben, steuerfreie Gewinne, nicht abziehbare Betriebsausgaben, "
             "Gewinne/Verluste aus Beteiligungen an vermögensverwaltenden Personengesellschaften und/oder "
             "Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben, der maßgebliche Gewinn/Verlust für "
             "Zwecke des § 4 Absatz 4a EStG wurde jedoch nicht erklärt.");

    section.error(606415).at(profit.result)
        .when(profit.lacksInputs())
        .say("Es wurde der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG angegeben, es wurden jedoch "
             "weder Betriebseinnahmen, Betriebsausgaben, steuerfreie Gewinne, nicht abziehbare Betriebsausgaben, "
             "Gewinne/Verluste aus Beteiligungen an vermögensverwaltenden Personengesellschaften noch "
             "Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben.");

    // The expenses and the non-deductible expenses are subtracted, the other corrections are added
    // with their own sign. For 100,000 - 60,000 + 2,000 - 1,500 + 500 - 3,000 the result is
    // 38,000, the last amount being a loss from a sale. There is no floor at zero, since a loss is
    // a valid result and is passed on as such.
    section.error(606416).at(profit.result)
        .when(profit.differsFrom(number(kIncome) - number(kExpenses) + number(kTaxFreeProfits)
                                 - number(kNonDeductibleExpenses) + number(kPartnershipShares)
                                 + number(kSaleOrChangeOfMethod)))
        .say("Der eingetragene Wert zum maßgeblichen Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG entspricht nicht "
             "der Summe der Einzelwerte.");
}

}  // namespace

void relevantProfit(RuleBook& rules) {
    const Section section = rules.section("/SZ/Erm_Massgeblicher_GuV");
    incomeAndExpenses(section);
    for (const ItemLine& line : kCorrections) {
        debtInterestLine(section, line);
    }
    // The checks against the EÜR concern the total of each correction, hence the "Sum" section
    // below its group. The item line rules in the loop above get the parent section instead and
    // find the group by its name.
    nonDeductibleExpenses(section / "Nicht_abziehb_Betriebsausgaben/Sum");
    partnershipShares(section / "Personengesellsch_Kostentraegergem/Sum");
    saleOrChangeOfMethod(section / "Verausserung_Aufgabe/Sum");
    result(section / "Massgeblicher_GuV");
}

}  // namespace tesk_e77_2025::rules::sz
