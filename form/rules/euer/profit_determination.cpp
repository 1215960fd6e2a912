// EÜR lines 76 to 98: from the totals of income and expenses to the taxable profit.
// A corporation works out its income in its own tax return, so nearly all of these rules pass it by.

#include "form/rules/families/investment_deductions.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/families/profit_corrections.h"
#include "form/rules/families/profit_scheme.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {
namespace {

// Ties each role that the later checks ask ProfitScheme about to one field key. Designated
// initializers have to follow the order in which the struct declares its members, so a new entry
// goes in that place and not at the end. A key set beside the wrong name still compiles and
// silently changes which field is compared. The three keys under addedBackDeductions are the same
// ones that the function of that name passes as .total, so both places change together.
ProfitScheme schemeLines() {
    return {
        .income = E6005501,
        .expenses = E6005601,
        .allowance = E6007203,
        .otherTaxFreeIncome = E6007204,
        .restructuringIncome = E6007205,
        .allowanceExpenses = E6007206,
        .otherTaxFreeExpenses = E6007207,
        .restructuringExpenses = E6007208,
        .addedBackDeductions = {E6007302, E6007402, E6007502},
        .surcharge = E6006401,
        .investmentDeductions = E6004804,
        .changeOfMethod = E6006702,
        .partnershipShares = E6006703,
        .correctedProfit = E6006801,
        .fundCorrection = E6008105,
        .partialIncomeCorrection = E6006903,
        .profitBeforeDebtInterest = E6007002,
        .addedDebtInterest = E6007102,
        .taxableProfit = E6007202,
        .determinedProfit = E6008503,
    };
}

// Each expenseLine call covers one group of tax-free income or of the expenses that belong to it.
// The two rules written out in between concern only the sum of the group just before them. Both
// join the gate with &&, so they stay silent for the legal form it excludes.
void taxFreeIncome(const Section& scheme, const ProfitScheme& lines, const Condition& gate) {
    expenseLine(scheme, {.group = "P3_26_26a_26b_abziehbar", .numbers = {600504, 600505, 600506},
                         .subject = "zu steuerfreien Einnahmen nach § 3 Nummer 26, 26a, 26b EStG"}, gate);

    (scheme / "P3_26_26a_26b_abziehbar/Sum").error(600678).at(lines.allowance)
        .when(lines.allowanceIsExceeded() && gate)
        .say("Der Wert in Zeile 78 übersteigt den maximal zulässigen Betrag von 3.000,00 Euro.");

    // This group covers what the first one leaves out, and its subject text says so. No upper
    // limit is checked for its sum here, unlike the group above.
    expenseLine(scheme, {.group = "P3_sonst", .numbers = {600507, 600508, 600509},
                         .subject = "zu steuerfreien Einnahmen nach § 3 EStG (ohne Nummer 26, 26a, 26b und "
                                    "Teileinkünfteverfahren)"}, gate);

    expenseLine(scheme, {.group = "P3_26_26a_26b_nicht_abziehbar", .numbers = {600510, 600511, 600512},
                         .subject = "zu nicht abziehbaren Betriebsausgaben nach § 3 Nummer 26, 26a, 26b EStG",
                         .totalSubject = "zu nicht abziehbaren Betriebsausgaben im Zusammenhang mit steuerfreien "
                                         "Einnahmen nach § 3 Nummer 26, 26a, 26b EStG"}, gate);

    (scheme / "P3_26_26a_26b_nicht_abziehbar/Sum").error(600681).at(lines.allowanceExpenses)
        .when(lines.nonDeductibleExceeds(E6005301) && gate)
        .say("Als Hinzurechnung wegen nicht abziehbarer Betriebsausgaben (Zeilen 81 bis 83) soll ein Betrag addiert "
             "werden, der die insgesamt erklärten Betriebsausgaben in Zeile 75 übersteigt. Eine Hinzurechnung ist nur "
             "bis zur Höhe der erklärten Betriebsausgaben zulässig.");

    expenseLine(scheme, {.group = "P3c_1", .numbers = {600513, 600514, 600515},
                         .subject = "zu nicht abziehbaren Betriebsausgaben nach § 3c Absatz 1 EStG"}, gate);
}

// The group suffix and the year move together: VZm3 is 2022, VZm2 is 2023 and VZm1 is 2024, that
// is three, two and one years before 2025. The years are literals, so rules for another form year
// need all three shifted. The rule numbers are given by position, and the sixth lies outside the
// run of the first five, so it cannot be derived by counting on.
void addedBackDeductions(const Section& scheme, const Condition& gate) {
    // Only the oldest year sets hintNamesDeviatingYear; the other two calls leave it at its
    // default.
    addBackLine(scheme, {.group = "InvestAbzugsbetrag_P7g_VZm3", .year = "2022",
                         .row = {E6007305, E6007306, E6007307, E6007308}, .total = E6007302,
                         .numbers = {600663, 600664, 600665, 600666, 600667, 600712},
                         .hintNamesDeviatingYear = true}, gate);
    addBackLine(scheme, {.group = "InvestAbzugsbetrag_P7g_VZm2", .year = "2023",
                         .row = {E6007405, E6007406, E6007407, E6007408}, .total = E6007402,
                         .numbers = {600673, 600674, 600675, 600676, 600677, 600713}}, gate);
    addBackLine(scheme, {.group = "InvestAbzugsbetrag_P7g_VZm1", .year = "2024",
                         .row = {E6007505, E6007506, E6007507, E6007508}, .total = E6007502,
                         .numbers = {600683, 600684, 600685, 600686, 600687, 600714}}, gate);
}

void otherCorrections(const Section& scheme, const ProfitScheme& lines, const Condition& gate) {
    // True only if the field is filled and holds "1". An empty field makes it false, so the rule
    // on a missing change of method below stays silent when nothing was said about a sale or
    // closure.
    const Condition isSoldOrGivenUp = areAllGiven(E6000502) && isValueIn(E6000502, {"1"});

    surchargeLine(scheme, {600444, 600445, 600446}, gate);
    investmentDeductionLine(scheme, {600447, 600448, 600449}, gate);
    // Here the numbers are named, not positional, and they do not ascend: the missing total is
    // 600692 and the wrong total 600691. The rule after this call adds a demand of its own: once
    // the business is sold or given up, the total must be filled in. It tests for emptiness, not
    // for an amount, so an entered 0 is enough.
    changeOfMethodLine(scheme, {.incompleteRow = 600690, .missingTotal = 600692, .wrongTotal = 600691}, gate);

    (scheme / "Wechsel_Gewinnermittlung/Sum").error(600043).at(lines.changeOfMethod)
        .when(isSoldOrGivenUp && areAllEmpty(lines.changeOfMethod) && gate)
        .say("Der Betrieb wurde im Kalenderjahr/Wirtschaftsjahr veräußert oder aufgegeben. Zu diesem Zeitpunkt ist "
             "zwingend von der Einnahmenüberschussrechnung zum Betriebsvermögensvergleich überzugehen. Es liegen aber "
             "keine Hinzu- und Abrechnungen bei Wechsel der Gewinnermittlungsart vor.");

    partnershipShareLine(scheme, {600450, 600451, 600452}, gate);
}

// Both rules point at the same field, one for an absent result and one for a wrong one. The
// section passed in is already the Korrektur_GuV node, so they attach to it directly.
void correctedProfit(const Section& section, const ProfitScheme& lines, const Condition& gate) {
    section.error(600640).at(lines.correctedProfit)
        .when(areAllEmpty(lines.correctedProfit) && gate)
        .say("Es liegt kein Eintrag zum korrigierten Gewinn/Verlust vor.");

    // The gate goes into the comparison as an argument here instead of being joined with &&, so it
    // must not be dropped when the call changes. By the formula in the message, income of 50,000,
    // expenses of 30,000, tax-free income of 3,000 and non-deductible expenses of 1,000 give
    // 18,000 before the further corrections.
    section.error(600648).at(lines.correctedProfit)
        .when(lines.correctedProfitIsWrong(gate))
        .say("Der korrigierte Gewinn/Verlust entspricht nicht den Betriebseinnahmen abzüglich der Summe der "
             "Betriebsausgaben und der steuerfreien Einnahmen, zuzüglich nicht abziehbarer Betriebsausgaben korrigiert "
             "um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und § 7g Absatz 2 EStG), den Gewinnzuschlag nach "
             "§ 6c in Verbindung mit § 6b Absatz 7 und 10 EStG, die Hinzurechnungen beziehungsweise Abrechnungen beim "
             "Wechsel der Gewinnermittlungsart sowie um die Ergebnisanteile aus Beteiligungen an "
             "Personengesellschaften.");
}

// Describes two kinds of income by the same pattern: a designation, an amount and a correction,
// the latter two each with an item field, a total field and their own rule numbers. The tables
// differ only in keys and numbers, so a key from one must not slip into the other.
void partlyExemptIncome(const Section& scheme, const Condition& gate) {
    constexpr PartlyExemptLine kFunds{
        .designation = E6008106,
        .amounts = {.item = E6008107, .total = E6008104, .missingTotal = 600695, .wrongTotal = 600696},
        .corrections = {.item = E6008108, .total = E6008105, .missingTotal = 600697, .wrongTotal = 600698},
        .incompleteRow = 600694,
        .loneTotal = 600693,
    };
    constexpr PartlyExemptLine kPartialIncome{
        .designation = E6006906,
        .amounts = {.item = E6006907, .total = E6006902, .missingTotal = 600454, .wrongTotal = 600455},
        .corrections = {.item = E6006909, .total = E6006903, .missingTotal = 600456, .wrongTotal = 600457},
        .incompleteRow = 600453,
        .loneTotal = 600646,
    };
    fundIncomeLine(scheme, kFunds, {.funds = "93", .partialIncome = "94"}, gate);
    partialIncomeLine(scheme, kPartialIncome, ",", gate);

    // The correction has to run against the amount. 1,000 with 400 raises the error, and so does
    // -1,000 with -400, while 1,000 with -400 passes. Both comparisons are strict, so a 0 on
    // either side never raises it. This rule tests for the legal form "TID" instead of using the
    // gate, which makes it narrower than its neighbours.
    const Number amount = number(kPartialIncome.amounts.total);
    const Number correction = number(kPartialIncome.corrections.total);
    (scheme / "Teileinkuenfte_P8b/Sum").error(600658).at(kPartialIncome.amounts.total)
        .when(legalFormIsIn({"TID"}) && ((amount > 0_n && correction > 0_n) || (amount < 0_n && correction < 0_n)))
        .say("Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren wurden nicht mit unterschiedlichen "
             "Vorzeichen eingegeben.");
}

// Checks two results that build on each other: the profit before debt interest continues from the
// corrected profit, and the taxable profit continues from that. Both are first required to be
// present and then compared with their formulas.
void taxableProfit(const Section& section, const ProfitScheme& lines, const Condition& gate) {
    section.error(600641).at(lines.profitBeforeDebtInterest)
        .when(areAllEmpty(lines.profitBeforeDebtInterest) && gate)
        .say("Es liegt kein Eintrag zum Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG vor.");

    section.error(600642).at(lines.taxableProfit)
        .when(areAllEmpty(lines.taxableProfit) && gate)
        .say("Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust vor.");

    section.error(600644).at(lines.profitBeforeDebtInterest)
        .when(lines.profitBeforeDebtInterestIsWrong(gate))
        .say("Der Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem korrigierten Gewinn/Verlust "
             "nach Berücksichtigung des InvStG und des Teileinkünfteverfahrens beziehungsweise § 8b KStG "
             "(Korrekturbetrag).");

    // A profit of 18,000 before debt interest and an added amount of 500 call for a taxable profit
    // of 18,500, as the message words it.
    section.error(600645).at(lines.taxableProfit)
        .when(lines.taxableProfitIsWrong(gate))
        .say("Der steuerpflichtige Gewinn/Verlust entspricht nicht dem Gewinn vor Anwendung des § 4 Absatz 4a EStG "
             "zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG.");
}

}  // namespace

// Follows the calculation from top to bottom: carried totals, tax-free income, added-back
// deductions, other corrections, corrected profit, partly exempt income and taxable profit. One
// ProfitScheme is shared by the steps that compare results, so they agree on which field plays
// which part.
void profitDetermination(RuleBook& rules) {
    const Section scheme = rules.section("/EUER/Ermittlung_Gewinn");
    const ProfitScheme lines = schemeLines();
    // Excludes the legal form "KOE". It is handed to the functions below but neither to
    // carriedTotals nor to the last rule on the determined profit, so those two are not limited by
    // it.
    const Condition gate = legalFormIsNotIn({"KOE"});

    // Income and expenses are summed elsewhere on the form and repeated at the head of the scheme.
    // Each pair names the original as source and the repeated field as target.
    carriedTotals(scheme,
                  {.source = E6001201, .target = lines.income,
                   .numbers = {.missingTarget = 604029, .missingSource = 604028, .wrongTarget = 604030},
                   .noun = "Betriebseinnahmen"},
                  {.source = E6005301, .target = lines.expenses,
                   .numbers = {.missingTarget = 604039, .missingSource = 604038, .wrongTarget = 604040},
                   .noun = "Betriebsausgaben"});
    taxFreeIncome(scheme, lines, gate);
    addedBackDeductions(scheme, gate);
    otherCorrections(scheme, lines, gate);
    correctedProfit(scheme / "Korrektur_GuV", lines, gate);
    partlyExemptIncome(scheme, gate);
    taxableProfit(scheme / "Stpfl_GuV", lines, gate);

    (scheme / "PersG_Gesonderte_Feststellung").error(600661).at(lines.determinedProfit)
        .when(lines.determinedProfitIsWrong())
        .say("Der anzusetzende steuerpflichtige Gewinn/Verlust der Berechnung entspricht nicht dem korrigierten "
             "Gewinn/Verlust der Berechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG.");
}

}  // namespace tesk_e77_2025::rules::euer
