/*
 * Builds the rules for a line that adds back the investment deductions of one earlier year, with a
 * row for each asset and a total. Both public functions end in addBack, which opens the line's
 * group below the scheme, checks the total there and checks the rows in the subgroup "Einz". They
 * differ only in the gate and in the scope of the 50 percent limit.
 */
#include "form/rules/families/investment_deductions.h"

#include <string>

#include "form/rules/families/computed_line.h"

namespace tesk_e77_2025::rules {
namespace {

// Decides only whether the two limit rules are marked global; the line's other rules are built
// alike for both scopes.
enum class LimitScope { Annex, Global };

void total(const Section& section, const AddBackLine& line, const Condition& gate) {
    const AddBackLine::Row& row = line.row;

    section.error(line.numbers.wrongTotal).at(line.total)
        .when(ComputedLine{line.total, allRows(row.addition)}.differsFromSum(gate))
        .say(concat("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnung der "
                    "Investitionsabzugsbeträge nach § 7g Absatz 2 Satz 1 EStG aus ", line.year,
                    " stimmt nicht mit dem erklärten Summenwert überein."));

    // An entry in any column of any row calls for the total, so an asset or a reduction without an
    // addition is enough.
    section.error(line.numbers.missingTotal).at(line.total)
        .when(isAnyGiven(allRows(row.asset), allRows(row.costs), allRows(row.addition), allRows(row.reduction))
              && areAllEmpty(line.total) && gate)
        .say("Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch eine Hinzurechnung der "
             "Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben.");
}

std::string limitMessage(std::string_view year, std::string_view proviso = {}) {
    return concat("Der Wert der Hinzurechnung des Investitionsabzugsbetrages nach § 7g Absatz 2 Satz 1 EStG aus ", year,
                  " darf ", proviso,
                  "maximal 50 Prozent der tatsächlichen Anschaffungs-/Herstellungskosten im Wirtschaftsjahr betragen.");
}

/// At most half the costs are added back. In agriculture and forestry, more than that draws only a hint.
void limit(const Section& rows, const AddBackLine& line, const Condition& gate, LimitScope scope) {
    // The field is the one that income_type.h names kIncomeType, and the code is its kFarming, so
    // the two places must agree.
    const Text kindOfIncome = text(E6000603);
    const std::string_view agriculture = "1";
    const Condition hasAmounts = areAllGiven(line.row.costs, line.row.addition);
    // Half the costs are rounded up to whole cents before the comparison. Costs of 100.01 give
    // 50.005 and thus a limit of 50.01: an addition of 50.01 passes, one of 50.02 does not.
    const Condition isAboveLimit = number(line.row.addition) > roundUpToCents(50_n * number(line.row.costs) / 100_n);
    const auto inScope = [scope](RuleDraft& rule) -> RuleDraft& {
        return scope == LimitScope::Global ? rule.global() : rule;
    };

    inScope(rows.error(line.numbers.aboveLimit).at(line.row.costs))
        .when(hasAmounts && kindOfIncome != agriculture && isAboveLimit && gate)
        .say(limitMessage(line.year));

    // Shares its condition with the error above except for the kind of income, so a row draws the
    // error or the hint, never both.
    inScope(rows.hint(line.numbers.aboveLimitHint).at(line.row.costs))
        .when(hasAmounts && kindOfIncome == agriculture && isAboveLimit && gate)
        .say(limitMessage(line.year, line.hintNamesDeviatingYear ? "bei einem abweichendem Wirtschaftsjahr " : ""));
}

void addBack(const Section& scheme, const AddBackLine& line, const Condition& gate, LimitScope scope) {
    const Section section = scheme / line.group;
    const Section rows = section / "Einz";
    const AddBackLine::Row& row = line.row;

    total(section, line, gate);

    // The reduction is left out of the test because a row is complete without one.
    rows.error(line.numbers.incompleteRow).at(row.asset)
        .when(isPartlyGiven(row.asset, row.costs, row.addition) && gate)
        .say(concat("Das einzelne Wirtschaftsgut, die tatsächlichen Anschaffungs-/Herstellungskosten und die "
                    "Hinzurechnung des Investitionsabzugsbetrages nach § 7g Absatz 2 Satz 1 EStG aus ", line.year,
                    " müssen gemeinsam angegeben werden."));

    limit(rows, line, gate, scope);

    // Equal amounts pass: an addition of 400 allows a reduction of up to 400. A reduction without
    // an addition is not reported here.
    rows.error(line.numbers.excessReduction).at(row.reduction)
        .when(areAllGiven(row.reduction, row.addition) && number(row.reduction) > number(row.addition) && gate)
        .say(concat("Der Wert der Herabsetzung darf nicht größer sein als der Wert der Hinzurechnung der "
                    "Investitionsabzugsbeträge nach § 7g Absatz 2 Satz 1 EStG aus ", line.year, "."));
}

}  // namespace

void addBackLine(const Section& scheme, const AddBackLine& line, const Condition& gate) {
    addBack(scheme, line, gate, LimitScope::Annex);
}

void partnerAddBackLine(const Section& scheme, const AddBackLine& line) {
    // The empty condition stands for no gate, so these rules apply to every partner's line.
    addBack(scheme, line, {}, LimitScope::Global);
}

}  // namespace tesk_e77_2025::rules
