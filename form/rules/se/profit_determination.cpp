// SE lines 70 to 92: from a partner's special business income and expenses to the profit of the special computation.

#include "form/rules/families/investment_deductions.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/families/profit_corrections.h"
#include "form/rules/families/profit_scheme.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::se {
namespace {

// Gathers the keys of the computation in one place, so that the rules below ask this object for a
// result instead of adding up fields themselves. A wrong key here would distort each formula that
// uses it. The initialisers have to keep the order in which ProfitScheme declares its members, as
// C++ requires.
ProfitScheme schemeLines() {
    return {
        .income = E6305501,
        .expenses = E6305601,
        .allowance = E6307203,
        .otherTaxFreeIncome = E6307204,
        .restructuringIncome = E6307205,
        .allowanceExpenses = E6307206,
        .otherTaxFreeExpenses = E6307207,
        .restructuringExpenses = E6307208,
        .addedBackDeductions = {E6307302, E6307402, E6307502},
        .surcharge = E6306401,
        .investmentDeductions = E6304804,
        .changeOfMethod = E6306702,
        .partnershipShares = E6306703,
        .correctedProfit = E6306801,
        .fundCorrection = E6308105,
        .partialIncomeCorrection = E6306903,
        .profitBeforeDebtInterest = E6307002,
        .addedDebtInterest = E6307102,
        .taxableProfit = E6307202,
        .determinedProfit = E6308503,
    };
}

// Checks the itemised groups of tax-free income and of the expenses that belong to it, and adds
// two upper limits. The allowance may not exceed 3,000 euros. The non-deductible expenses may not
// exceed E6305301, the total of the special business expenses: with 5,000 declared there, adding
// back 5,200 is reported.
void taxFreeIncome(const Section& scheme, const ProfitScheme& lines) {
    expenseLine(scheme, {.group = "P3_26_26a_26b_abziehbar", .numbers = {630504, 630505, 630506},
                         .subject = "zu steuerfreien Sonderbetriebseinnahmen nach § 3 Nummer 26, 26a, 26b EStG"});

    (scheme / "P3_26_26a_26b_abziehbar/Sum").error(630678).at(lines.allowance)
        .when(lines.allowanceIsExceeded())
        .say("Der Wert in Zeile 72 übersteigt den maximal zulässigen Betrag von 3.000,00 Euro.");

    // Covers the other tax-free income, which has no upper limit here, unlike the group above.
    expenseLine(scheme, {.group = "P3_sonst", .numbers = {630507, 630508, 630509},
                         .subject = "zu steuerfreien Sonderbetriebseinnahmen nach § 3 EStG (ohne Nummer 26, 26a, 26b "
                                    "und Teileinkünfteverfahren)"});

    // The total gets a subject of its own, because its message words the matter differently from
    // the message about the single items.
    expenseLine(scheme, {.group = "P3_26_26a_26b_nicht_abziehbar", .numbers = {630510, 630511, 630512},
                         .subject = "zu nicht abziehbaren Sonderbetriebsausgaben nach § 3 Nummer 26, 26a, 26b EStG",
                         .totalSubject = "zu nicht abziehbaren Sonderbetriebsausgaben im Zusammenhang mit steuerfreien "
                                         "Einnahmen nach § 3 Nummer 26, 26a, 26b EStG"});

    (scheme / "P3_26_26a_26b_nicht_abziehbar/Sum").error(630681).at(lines.allowanceExpenses)
        .when(lines.nonDeductibleExceeds(E6305301))
        .say("Als Hinzurechnung wegen nicht abziehbarer Sonderbetriebsausgaben (Zeilen 75 bis 77) soll ein Betrag "
             "addiert werden, der die insgesamt erklärten Sonderbetriebsausgaben in Zeile 69 übersteigt. Eine "
             "Hinzurechnung ist nur bis zur Höhe der erklärten Sonderbetriebsausgaben zulässig.");

    expenseLine(scheme, {.group = "P3c_1", .numbers = {630513, 630514, 630515},
                         .subject = "zu nicht abziehbaren Sonderbetriebsausgaben nach § 3c Absatz 1 EStG"});
}

// The three totals checked here are the ones listed as addedBackDeductions in schemeLines, and
// they also bound the cost reductions in special_expenses.cpp. Group and year belong together: the
// digit that ends the group name and the year add up to 2025, as in 3 and 2022, so both have to
// move when the rules are carried to another year.
void addedBackDeductions(const Section& scheme) {
    // The oldest of the three years is the only one that sets hintNamesDeviatingYear; the other
    // two leave it at its default.
    partnerAddBackLine(scheme, {.group = "InvestAbzugsbetrag_P7g_VZm3", .year = "2022",
                                .row = {E6307305, E6307306, E6307307, E6307308}, .total = E6307302,
                                .numbers = {630663, 630664, 630665, 630666, 630667, 630712},
                                .hintNamesDeviatingYear = true});
    partnerAddBackLine(scheme, {.group = "InvestAbzugsbetrag_P7g_VZm2", .year = "2023",
                                .row = {E6307405, E6307406, E6307407, E6307408}, .total = E6307402,
                                .numbers = {630673, 630674, 630675, 630676, 630677, 630713}});
    partnerAddBackLine(scheme, {.group = "InvestAbzugsbetrag_P7g_VZm1", .year = "2024",
                                .row = {E6307505, E6307506, E6307507, E6307508}, .total = E6307502,
                                .numbers = {630683, 630684, 630685, 630686, 630687, 630714}});
}

// An empty field and a wrong amount are separate errors. The message of the second gives the
// formula: income of 10,000, expenses of 4,000, tax-free income of 500 and non-deductible expenses
// of 200 lead to 5,700, before deductions, surcharge, change of method and partnership shares are
// taken into account.
void correctedProfit(const Section& section, const ProfitScheme& lines) {
    // Without the test for the annex, a return that has no SE at all would be told that this entry
    // is absent.
    section.error(630640).at(lines.correctedProfit).global()
        .when(exists("/SE") && areAllEmpty(lines.correctedProfit))
        .say("Es liegt kein Eintrag zum korrigierten Gewinn/Verlust der Sonderberechnung vor.");

    section.error(630648).at(lines.correctedProfit)
        .when(lines.correctedProfitIsWrong())
        .say("Der korrigierte Gewinn/Verlust der Sonderberechnung entspricht nicht den Sonderbetriebseinnahmen "
             "abzüglich der Summe der Sonderbetriebsausgaben und der steuerfreien Sonderbetriebseinnahmen zuzüglich "
             "nicht abziehbarer Sonderbetriebsausgaben, korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz "
             "1 und § 7g Absatz 2 EStG), den Gewinnzuschlag nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG, die "
             "Hinzurechnungen beziehungsweise Abrechnungen beim Wechsel der Gewinnermittlungsart sowie um die "
             "Ergebnisanteile aus Beteiligungen an Personengesellschaften.");
}

// Each of the two lines has a designation and two columns, the amounts and the corrections, and
// each column has its own item, total and pair of error numbers. The correction totals are the
// same fields as fundCorrection and partialIncomeCorrection in schemeLines, so what is checked
// here goes on into the profit before the debt interest.
void partlyExemptIncome(const Section& scheme) {
    constexpr PartlyExemptLine kFunds{
        .designation = E6308106,
        .amounts = {.item = E6308107, .total = E6308104, .missingTotal = 630695, .wrongTotal = 630696},
        .corrections = {.item = E6308108, .total = E6308105, .missingTotal = 630697, .wrongTotal = 630698},
        .incompleteRow = 630694,
        .loneTotal = 630693,
    };
    constexpr PartlyExemptLine kPartialIncome{
        .designation = E6306906,
        .amounts = {.item = E6306907, .total = E6306902, .missingTotal = 630454, .wrongTotal = 630455},
        .corrections = {.item = E6306909, .total = E6306903, .missingTotal = 630456, .wrongTotal = 630457},
        .incompleteRow = 630453,
        .loneTotal = 630646,
    };
    // Passes the form line numbers of both kinds of income, 87 for the funds and 88 for the
    // partial income.
    fundIncomeLine(scheme, kFunds, {.funds = "87", .partialIncome = "88"});
    partialIncomeLine(scheme, kPartialIncome, " (Gesamtbetrag)");
}

// Follows the last steps of the computation. A corrected profit of 5,700 with corrections of -300
// gives 5,400 before the debt interest, and 100 of added interest makes the taxable profit 5,500.
void taxableProfit(const Section& section, const ProfitScheme& lines) {
    // Both results must be filled in whenever the annex exists, so a partner with nothing to
    // correct still has to repeat the amount.
    section.error(630641).at(lines.profitBeforeDebtInterest).global()
        .when(exists("/SE") && areAllEmpty(lines.profitBeforeDebtInterest))
        .say("Es liegt kein Eintrag zum Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG vor.");

    section.error(630642).at(lines.taxableProfit).global()
        .when(exists("/SE") && areAllEmpty(lines.taxableProfit))
        .say("Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust der Sonderberechnung vor.");

    section.error(630644).at(lines.profitBeforeDebtInterest)
        .when(lines.profitBeforeDebtInterestIsWrong())
        .say("Der Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem "
             "korrigierten Gewinn/Verlust nach Berücksichtigung des InvStG und des Teileinkünfteverfahrens "
             "beziehungsweise § 8b KStG (Korrekturbetrag).");

    section.error(630645).at(lines.taxableProfit)
        .when(lines.taxableProfitIsWrong())
        .say("Der steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem Gewinn vor Anwendung des "
             "§ 4 Absatz 4a EStG zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG.");
}

}  // namespace

// Goes through the computation from top to bottom: the totals carried over, the additions and
// deductions, the corrected profit, the partly exempt income and the taxable profit. The final
// rule compares the profit to be used with what the scheme works out. All steps share one
// ProfitScheme, so they agree on the fields.
void profitDetermination(RuleBook& rules) {
    const Section scheme = rules.section("/SE/Ermittlung_Gewinn");
    const ProfitScheme lines = schemeLines();

    // The sources are the totals that specialIncome and specialExpenses check, and the targets are
    // the first two amounts of the scheme. An error in the carried amount is thus reported here
    // and not only as a wrong profit further down.
    carriedTotals(scheme,
                  {.source = E6301201, .target = lines.income,
                   .numbers = {.missingTarget = 634029, .missingSource = 634028, .wrongTarget = 634030},
                   .noun = "Sonderbetriebseinnahmen"},
                  {.source = E6305301, .target = lines.expenses,
                   .numbers = {.missingTarget = 634039, .missingSource = 634038, .wrongTarget = 634040},
                   .noun = "Sonderbetriebsausgaben"});
    taxFreeIncome(scheme, lines);
    addedBackDeductions(scheme);
    surchargeLine(scheme, {630444, 630445, 630446});
    investmentDeductionLine(scheme, {630447, 630448, 630449});
    // The wrong total has the lower number of the two, so the order of the numbers does not follow
    // the order of the members.
    changeOfMethodLine(scheme, {.incompleteRow = 630690, .missingTotal = 630692, .wrongTotal = 630691});
    partnershipShareLine(scheme, {630450, 630451, 630452});
    // From here on the helper gets the subsection that holds its result field, whereas the line
    // helpers above get the whole scheme and find their own group.
    correctedProfit(scheme / "Korrektur_GuV", lines);
    partlyExemptIncome(scheme);
    taxableProfit(scheme / "Stpfl_GuV", lines);

    (scheme / "Anzusetzender_GV").error(630660).at(lines.determinedProfit)
        .when(lines.determinedProfitIsWrong())
        .say("Der anzusetzende steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem korrigierten "
             "Gewinn/Verlust der Sonderberechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG.");
}

}  // namespace tesk_e77_2025::rules::se
