// LuF lines 5 to 13: the confirmation that every flat rate needs, and the standard amounts of wine growing.

#include <array>

#include "form/rules/families/computed_line.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::luf {
namespace {

constexpr FieldKey kRatePerHectare = E6700601;
constexpr FieldKey kHectares = E6700602;
constexpr FieldKey kCultivationExpenses = E6700603;
constexpr FieldKey kTotal = E6701101;

/// A step in the cellar, whose expenses are a standard amount for each litre.
struct CellarLine {
    // Error numbers of the two rules that cellarLine makes from a table row: one for a row with
    // some but not all of its three fields, one for expenses that are not rate times litres.
    struct Numbers {
        int incomplete;
        int wrongProduct;
    };

    Numbers numbers;
    FieldKey rate;
    FieldKey litres;
    FieldKey expenses;
    // Inserted into two German sentences, in the middle of one and at the end of the other, so the
    // wording has to fit directly after "Betriebsausgaben" in both.
    std::string_view subject;
};

// A row added here takes part in the claim, in both cellar rules and in the total without further
// changes. Keys and numbers have to be written out for each row, as they follow no fixed pattern:
// the rate key ends in 03 in the first four rows but in 04 in the last, and the numbers jump from
// 670011 to 670015 because the total uses those between.
constexpr auto kCellarLines = std::to_array<CellarLine>({
    {.numbers = {670004, 670005}, .rate = E6700703, .litres = E6700701, .expenses = E6700702,
     .subject = "für den Most in Zeile 8"},
    {.numbers = {670006, 670007}, .rate = E6700803, .litres = E6700801, .expenses = E6700802,
     .subject = "für den Ausbau von Most zu Fasswein in Zeile 9"},
    {.numbers = {670008, 670009}, .rate = E6700903, .litres = E6700901, .expenses = E6700902,
     .subject = "für den Ausbau vom Fasswein zu Flaschenwein in Zeile 10"},
    {.numbers = {670010, 670011}, .rate = E6701003, .litres = E6701001, .expenses = E6701002,
     .subject = "für die abgefüllte und ausgestattete 0,75-Liter-Flasche in Zeile 11"},
    {.numbers = {670015, 670016}, .rate = E6701004, .litres = E6701005, .expenses = E6701006,
     .subject = "für andere abgefüllte und ausgestattete Flaschen mit Richtbeträgen in Zeile 12"},
});

/// The expenses of a single line are no claim yet: only its rate, its quantity or the total is.
void statements(RuleBook& rules) {
    const FieldKey nothingIsDeductedTwice = E6700401;
    const FieldKey actualExpensesAreClaimed = E6700501;
    // The same three keys as the standing income, the felled income and the total in forestry.cpp,
    // so a key that changes there has to change here as well.
    const Fields forestryClaim{E6701301, E6701401, E6701501};
    Fields wineClaim{kRatePerHectare, kHectares};
    for (const CellarLine& line : kCellarLines) {
        wineClaim.add(Fields{line.rate, line.litres});
    }
    wineClaim.add(kTotal);

    rules.section("/LuF/Allg").error(670050).at(nothingIsDeductedTwice)
        .when(areAllEmpty(nothingIsDeductedTwice) && isAnyGiven(wineClaim, forestryClaim))
        .say("Es sind Eingaben zu den Richtbeträgen für Betriebsausgaben im Weinbau oder zu pauschalen "
             "Betriebsausgaben für Holznutzungen nach § 51 EStDV vorhanden, aber es fehlt eine Eintragung in Zeile 5. "
             "Die Bestätigung, dass pauschal abgegoltene Betriebsausgaben nicht doppelt erklärt wurden, ist zwingend "
             "vorzunehmen.");

    rules.section("/LuF/Weinbau").error(670000).at(actualExpensesAreClaimed)
        .when(areAllGiven(actualExpensesAreClaimed) && isAnyGiven(wineClaim))
        .say("Es wurde angegeben, dass unwiderruflich die tatsächlichen Betriebsausgaben geltend gemacht werden. Der "
             "Ansatz der Richtbeträge für die Betriebsausgaben in den Zeilen 7 bis 13 ist daher nicht zulässig.");
}

void cultivation(const Section& section) {
    // The inputs are a rate and an area, so their sum would mean nothing. The last rule therefore
    // passes in the product itself: 2,000 EUR/ha on 1.5 ha must give 3,000.
    const ComputedLine expenses{.result = kCultivationExpenses, .inputs = {kRatePerHectare, kHectares}};

    // Needs the expenses and just one of the two factors. The next rule takes the reverse case,
    // factors without expenses.
    section.error(670001).at(expenses.result)
        .when(areAllGiven(expenses.result) && isPartlyGiven(expenses.inputs))
        .say("Es wurden Angaben zu Betriebsausgaben in EUR (beim Ansatz des Bebauungskosten-Richtbetrages) gemacht, "
             "jedoch fehlen Angaben zum Richtbetrag in EUR/ha beziehungsweise zur bestockten Rebfläche - ohne "
             "Jungfelder - in ha.");

    section.error(670002).at(expenses.result)
        .when(expenses.isMissing())
        .say("Es wurden beim Ansatz des Bebauungskosten-Richtbetrages Angaben zum Richtbetrag in EUR/ha "
             "beziehungsweise zur bestockten Rebfläche - ohne Jungfelder - in ha gemacht, jedoch fehlt eine Angabe zu "
             "den Betriebsausgaben in EUR.");

    section.error(670003).at(expenses.result)
        .when(expenses.differsFrom(number(kRatePerHectare) * number(kHectares)))
        .say("Das rechnerische Ergebnis beim Ansatz des Bebauungskosten-Richtbetrages (Betriebsausgaben in EUR) stimmt "
             "nicht mit den Angaben zum Richtbetrag in EUR/ha beziehungsweise zur bestockten Rebfläche - ohne "
             "Jungfelder - in ha überein.");
}

// At most one of the two rules can fire for a row, since the first needs a gap among the three
// fields and the second needs all of them filled.
void cellarLine(const Section& section, const CellarLine& line) {
    section.error(line.numbers.incomplete).at(line.litres)
        .when(isPartlyGiven(line.rate, line.litres, line.expenses))
        .say(concat("Bei der Berechnung der Betriebsausgaben ", line.subject, " müssen der Richtbetrag in EUR/Liter, ",
                    "die Ausbringungsmenge in Litern und die errechneten Betriebsausgaben gemeinsam angegeben "
                    "werden."));

    // A rate of 0.05 on 1,250 litres must give 62.50. Longer products are rounded to cents first,
    // because an amount in whole cents could not equal them otherwise.
    section.error(line.numbers.wrongProduct).at(line.expenses)
        .when(areAllGiven(line.expenses, line.rate, line.litres)
              && number(line.expenses) != roundUpToCents(number(line.rate) * number(line.litres)))
        .say(concat("Das sich rechnerisch ergebende Produkt aus Richtbetrag in EUR/Liter und der Ausbringungsmenge in "
                    "Litern entspricht nicht den eingetragenen Betriebsausgaben ", line.subject, "."));
}

void totalExpenses(const Section& section) {
    ComputedLine total{.result = kTotal, .inputs = {kCultivationExpenses}};
    for (const CellarLine& line : kCellarLines) {
        total.inputs.add(line.expenses);
    }

    section.error(670012).at(kTotal)
        .when(total.isMissing())
        .say("Es wurden Einzelbeträge für Richtbeträge für Betriebsausgaben in den Zeilen 7 bis 12 erklärt. Die Summe "
             "der Betriebsausgaben in Zeile 13 wurde jedoch nicht eingetragen.");

    section.error(670013).at(kTotal)
        .when(total.differsFromSum())
        .say("Die sich rechnerisch ergebende Summe aus den Betriebsausgaben stimmt nicht mit der angegebenen Summe in "
             "Zeile 13 überein.");

    section.error(670014).at(kTotal)
        .when(total.lacksInputs())
        .say("Die Summe der Betriebsausgaben in Zeile 13 wurde erklärt. Es wurde jedoch kein Einzelbetrag in den "
             "Zeilen 7 bis 12 eingetragen.");
}

}  // namespace

void wineGrowing(RuleBook& rules) {
    statements(rules);
    cultivation(rules.section("/LuF/Weinbau/Richtbetrag/Ertragsrebflaeche"));
    for (const CellarLine& line : kCellarLines) {
        // The section is looked up from the expenses field, so a table row carries no path of its
        // own.
        cellarLine(rules.sectionOf(line.expenses), line);
    }
    totalExpenses(rules.section("/LuF/Weinbau/GesamtSum"));
}

}  // namespace tesk_e77_2025::rules::luf
