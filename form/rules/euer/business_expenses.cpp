// EÜR lines 24 to 75: the business expenses. Their itemised lines are in families/twin_lines.cpp, and what they take
// over from the asset register is in depreciation.cpp.

#include <array>

#include "form/rules/families/expenses.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {
namespace {

// Checks the declared expenses against the income, against the LuF and against their own total.
// businessExpenses() describes the whole block once in an Expenses value, and both the checks here
// and the shared ones from the families read their fields from it. The flat rates for wine growers
// and foresters are compared with the LuF as Transfers, while the vehicle costs are only tested
// for being there at all. The shared checks bring their own conditions and get the rule numbers of
// this annex from here.
constexpr std::array kSignedLines{
    E6001601, E6001701, E6001801, E6002101, E6003201, E6003703, E6003301, E6003901, E6004004, E6004003,
    E6004801, E6004304, E6004313, E6004402, E6004405, E6004408, E6004411, E6004414, E6004501, E6004202,
    E6004303, E6005001, E6004901, E6004002, E6004102, E6003101, E6004302, E6005801, E6005903, E6006003,
};
// No field stands in both arrays. The flat rates, the commuting costs, the non-deductible part and
// the reserves are in neither, because Expenses has members of their own for them.
constexpr std::array kUnsignedLines{
    E6001901, E6002001, E6002201, E6003102, E6002301, E6003302, E6002401, E6005101, E6005002, E6006405,
    E6006103, E6003702,
};

void professionalFlatRate(const Section& section, const Expenses& expenses) {
    const FieldKey flatRate = expenses.flatRate;
    const FieldKey income = E6001201;

    // A flat rate of 1,200 with an income of 1,000 is reported, one of exactly 1,000 is not. The
    // test against zero matters when the income is negative: a flat rate of 0 would otherwise
    // exceed an income of -50. Without an entry for the income there is nothing to compare.
    section.error(600546).at(flatRate)
        .when(areAllGiven(flatRate) && number(flatRate) != 0_n && areAllGiven(income)
              && number(flatRate) > number(income))
        .say("Der eingetragene Wert der Betriebsausgabenpauschale für bestimmte Berufsgruppen übersteigt die Summe "
             "der Betriebseinnahmen.");

    section.hint(600729).at(flatRate)
        .when(expenses.flatRateIsNotAlone())
        .say(flatRateMessage("24", "74"));
}

void wineGrowersFlatRate(const Section& section) {
    const Transfer fromLuf{.sources = E6701101, .target = E6002402};

    section.error(600699).at(fromLuf.target).global()
        .when(fromLuf.targetIsMissing())
        .say("Der sachliche Bebauungskostenrichtbetrag und Ausbaukostenrichtbeträge für Weinbaubetriebe (Zeile 13 des "
             "Vordrucks LuF) wurde nicht in die Anlage EÜR (Zeile 25) übertragen.");

    section.error(600700).at(fromLuf.target).global()
        .when(fromLuf.targetDiffers())
        .say("Der sachliche Bebauungskostenrichtbetrag und Ausbaukostenrichtbeträge für Weinbaubetriebe wurde "
             "fehlerhaft übertragen (Wert in Zeile 25 der Anlage EÜR weicht vom Wert der Zeile 13 des Vordrucks LuF "
             "ab).");

    section.error(600701).at(fromLuf.target).global()
        .when(fromLuf.sourceIsMissing())
        .say("Es wurde in der Anlage EÜR in Zeile 25 der sachliche Bebauungskostenrichtbetrag und "
             "Ausbaukostenrichtbeträge für Weinbaubetriebe erklärt, es fehlt jedoch der entsprechende Wert (Zeile 13) "
             "in der Anlage LuF.");
}

void forestersFlatRate(const Section& section) {
    const Transfer fromLuf{.sources = E6701501, .target = E6002403};

    section.error(600702).at(fromLuf.target).global()
        .when(fromLuf.targetIsMissing())
        .say("Die Betriebsausgabenpauschalen für Forstwirte (Zeile 17 des Vordrucks LuF) wurde nicht in die Anlage "
             "EÜR (Zeile 26) übertragen.");

    section.error(600703).at(fromLuf.target).global()
        .when(fromLuf.targetDiffers())
        .say("Die Betriebsausgabenpauschale für Forstwirte wurde fehlerhaft übertragen (Wert in Zeile 26 der Anlage "
             "EÜR weicht vom Wert in Zeile 17 des Vordrucks LuF ab).");

    section.error(600704).at(fromLuf.target).global()
        .when(fromLuf.sourceIsMissing())
        .say("Es wurde in der Anlage EÜR in Zeile 26 die Betriebsausgabenpauschale für Forstwirte erklärt, es fehlt "
             "jedoch der entsprechende Wert (Zeile 17) in der Anlage LuF.");
}

void costReductions(const Section& section) {
    const CostReductions reductions{.total = E6003102, .addBacks = {E6007302, E6007402, E6007502}};

    // The legal form has to be given, so that a return without one gets only the finding of
    // general_data.cpp about the missing legal form and is not treated as if it were no
    // corporation. Corporations are exempt from this rule.
    reductionsNeedAddBacks(section.error(600563), reductions,
                           areAllGiven(reductions.total, E6000602) && isValueNotIn(legalFormGroup(), {"KOE"}));
    // Unlike the rule before, this one does not depend on the legal form.
    reductionsStayWithinAddBacks(section.error(600573), reductions);
}

void commuting(const Section& section, FieldKey commutingCosts) {
    const FieldKey privateCarUse = E6000901;
    const FieldKey movablesDepreciation = E6002101;
    // Kept apart from depreciation and interest because the second rule below accepts only these
    // fields as vehicle costs.
    const Fields vehicleCosts{E6005801, E6005903, E6006003, E6006103};
    const FieldKey interestOnAssets = E6004202;

    // A single entry among the six cost fields is enough to satisfy this rule. It looks only at
    // whether something was entered and compares no amounts; that is done by the hints on private
    // car use in business_income.cpp.
    section.error(600562).at(commutingCosts)
        .when(isAnyGiven(commutingCosts, privateCarUse)
              && areAllEmpty(movablesDepreciation, vehicleCosts, interestOnAssets))
        .say("Auf die Wege zwischen Wohnung und Betriebsstätte entfallende Kosten und/oder private Kfz-Nutzung "
             "angegeben, aber keine Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche "
             "Kraftfahrzeugkosten und andere Fahrkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für "
             "Anlagevermögen).");

    // Narrower than the rule above: it is about the commuting costs alone, and depreciation or
    // interest are not passed to it.
    commutingNeedsVehicleCosts(section.error(600564), commutingCosts, vehicleCosts);
}

}  // namespace

void businessExpenses(RuleBook& rules) {
    const Section section = rules.section("/EUER/BAus");
    // The one place that ties the lines of this annex to their roles. A field that changes its
    // role has to move here, and the shared checks follow.
    const Expenses expenses{
        .name = "Betriebsausgaben",
        .flatRate = E6002304,
        .farmFlatRates = {E6002402, E6002403},
        .signedLines = kSignedLines,
        .unsignedLines = kUnsignedLines,
        .formedReserves = {.sources = E6006301, .target = E6005201},
        .commutingCosts = E6002701,
        .nonDeductible = E6003601,
        .total = E6005301,
        .investmentDeduction = E6004804,
    };

    professionalFlatRate(section, expenses);
    wineGrowersFlatRate(section);
    forestersFlatRate(section);
    // The path below the section leads to the group of the total that the findings are about.
    costReductions(section / "AfA/Herabsetzung_P7g/Sum");

    // Line 42 says how much of line 41 is maintenance, even if that is nothing.
    (section / "Raumkosten_u_sonst").error(600522).at(E6003301)
        .when(isPartlyGiven(E6003301, E6004015))
        .say("Die Felder in den Zeilen 41 und 42 wurden nicht gemeinsam eingegeben.");

    // The reserves are a transfer too, from E6006301 to E6005201, hence the three numbers for a
    // missing target, a missing source and a wrong target.
    formedReserves(section / "Sonst_unbeschraenkt/Rueckl_stille_Rerserve_Ausgleichsp", expenses,
                   {.missingTarget = 604019, .missingSource = 604018, .wrongTarget = 604020});
    commuting(section / "KFZ_u_Fahrtkosten/Fahrtkosten_Arbeitsweg/Sum", expenses.commutingCosts);
    // Has no number for an empty total. That case is left to the hint that follows.
    expenseTotal(section / "Summe_BAus", expenses, {.missingLines = 600604, .wrongTotal = 600614});

    (section / "Summe_BAus").hint(600597).at(expenses.total).global()
        .when(areAllEmpty(expenses.total))
        .say(missingExpensesMessage(expenses, "60"));
}

}  // namespace tesk_e77_2025::rules::euer
