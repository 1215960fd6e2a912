// SZ lines 18 to 24: the withdrawals of all years less their contributions. Each of the two is added up in the
// pre-column and repeated in the main column.

#include "form/rules/families/computed_line.h"
#include "form/rules/families/transfers.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::sz {
namespace {

/// The withdrawals or the contributions on their way through the two columns.
struct Accumulation {
    // Error numbers of one accumulation, in the order in which the two constants below list them.
    // Those lists have no field names and all members are of type int, so a member moved or
    // inserted here would shift the numbers to other rules without any complaint from the
    // compiler.
    struct Numbers {
        int thisYearDiffers;
        int thisYearIsOneSided;
        int wrongTotal;
        int totalLacksInputs;
        int missingTotal;
        int columnsDiffer;
        int columnIsOneSided;
    };
    // The line numbers are kept as text because they are only put into messages; no condition
    // depends on them.
    struct Lines {
        std::string_view source;
        std::string_view thisYear;
        std::string_view total;
    };

    std::string_view subject;
    Numbers numbers;
    Lines lines;
    /// Where the amount of this year is taken from.
    FieldKey source;
    // This year and the earlier years are added up in the pre-column, and the main column repeats
    // that total. The four keys therefore follow the path of the amount.
    FieldKey thisYear;
    FieldKey earlierYears;
    FieldKey preColumn;
    FieldKey mainColumn;
};

// The source is the withdrawals field of this year that overWithdrawals() also checks against the
// EÜR. The contributions below likewise start from the field checked there.
constexpr Accumulation kWithdrawals{
    .subject = "Entnahmen",
    .numbers = {606495, 606497, 606498, 606603, 606604, 606605, 606606},
    .lines = {.source = "12", .thisYear = "18", .total = "20"},
    .source = E6012501, .thisYear = E6011501, .earlierYears = E6011601, .preColumn = E6011701, .mainColumn = E6011702};

constexpr Accumulation kContributions{
    .subject = "Einlagen",
    .numbers = {606607, 606608, 606609, 606613, 606614, 606615, 606616},
    .lines = {.source = "14", .thisYear = "21", .total = "23"},
    .source = E6012301, .thisYear = E6011801, .earlierYears = E6011901, .preColumn = E6012001, .mainColumn = E6012002};

// Five rules in two steps: the amount of this year must match its source, then the total must
// match its two inputs. The amount of this year is the target of the first step and an input of
// the second. With 50,000 euros for this year and 40,000 from earlier years the pre-column has to
// show 90,000.
void preColumn(const Section& section, const Accumulation& amounts) {
    const std::string_view subject = amounts.subject;
    const Accumulation::Numbers& numbers = amounts.numbers;
    const Accumulation::Lines& lines = amounts.lines;
    const Transfer thisYear{.sources = amounts.source, .target = amounts.thisYear};
    const ComputedLine total{.result = amounts.preColumn, .inputs = {amounts.thisYear, amounts.earlierYears}};

    section.error(numbers.thisYearDiffers).at(thisYear.target)
        .when(thisYear.targetDiffers())
        .say(concat("Die ", subject, " des laufenden Wirtschaftsjahres in Zeile ", lines.thisYear,
                    " entsprechen nicht den ", subject, " des laufenden Wirtschaftsjahres in Zeile ", lines.source,
                    "."));

    // Covers both directions at once, the source without its copy and the copy without its source,
    // which is why the message asks for the two lines together.
    section.error(numbers.thisYearIsOneSided).at(thisYear.target)
        .when(isPartlyGiven(thisYear.sources, thisYear.target))
        .say(concat("Die ", subject, " des laufenden Wirtschaftsjahres in Zeile ", lines.thisYear, " und in Zeile ",
                    lines.source, " müssen gemeinsam angegeben werden."));

    section.error(numbers.wrongTotal).at(total.result)
        .when(total.differsFromSum())
        .say(concat("Der eingetragene Wert zu den kumulierten ", subject,
                    " entspricht nicht der Summe der Einzelwerte."));

    section.error(numbers.totalLacksInputs).at(total.result)
        .when(total.lacksInputs())
        .say(concat("Es wurden die kumulierten ", subject, " angegeben, es wurden jedoch weder die ", subject,
                    " des laufenden noch der vorangegangenen Wirtschaftsjahre angegeben."));

    section.error(numbers.missingTotal).at(total.result)
        .when(total.isMissing())
        .say(concat("Es wurden die ", subject, " des laufenden und/oder der vorangegangenen Wirtschaftsjahre ",
                    "angegeben, es wurden jedoch nicht die kumulierten ", subject, " angegeben."));
}

// The main column is a plain copy, so nothing is added up again. One rule is for two amounts that
// differ, the other for a pair of which one is empty.
void mainColumn(const Section& section, const Accumulation& amounts) {
    const Transfer total{.sources = amounts.preColumn, .target = amounts.mainColumn};

    section.error(amounts.numbers.columnsDiffer).at(total.target)
        .when(total.targetDiffers())
        .say(concat("Die kumulierten ", amounts.subject, " in der Vorspalte in Zeile ", amounts.lines.total,
                    " entsprechen nicht den kumulierten ", amounts.subject, " der Hauptspalte."));

    section.error(amounts.numbers.columnIsOneSided).at(total.target)
        .when(isPartlyGiven(total.sources, total.target))
        .say(concat("Die kumulierten ", amounts.subject, " in der Vorspalte und in der Hauptspalte in Zeile ",
                    amounts.lines.total, " müssen gemeinsam angegeben werden."));
}

void result(const Section& section) {
    const FieldKey withdrawals = kWithdrawals.mainColumn;
    const FieldKey contributions = kContributions.mainColumn;
    const ComputedLine surplus{.result = E6012102, .inputs = {withdrawals, contributions}};

    section.error(606617).at(surplus.result)
        .when(surplus.isMissing())
        .say("Es wurden kumulierte Entnahmen und/oder kumulierte Einlagen angegeben, der kumulierte "
             "Entnahmenüberschuss wurde jedoch nicht erklärt.");

    section.error(606618).at(surplus.result)
        .when(surplus.lacksInputs())
        .say("Es wurde ein kumulierter Entnahmenüberschuss angegeben, aber keine Einzelbeträge (kumulierte Entnahmen "
             "und/oder kumulierte Einlagen).");

    // The contributions of the pre-column call for this check, but those of the main column are subtracted.
    section.error(606619).at(surplus.result)
        .when(areAllGiven(surplus.result) && isAnyGiven(withdrawals, kContributions.preColumn)
              && number(surplus.result) != number(withdrawals) - number(contributions))
        .say("Der eingetragene Wert zum kumulierten Entnahmenüberschuss entspricht nicht dem Saldo der Einzelwerte.");
}

}  // namespace

void withdrawalSurplus(RuleBook& rules) {
    const Section section = rules.section("/SZ/Erm_Entnahmeueberschuss");
    // The list holds copies of the two constants, which live until the loop ends. Their texts are
    // views of string literals and so outlast it.
    for (const Accumulation& amounts : {kWithdrawals, kContributions}) {
        preColumn(section / "Vor", amounts);
        mainColumn(section / "Haupt", amounts);
    }
    result(section / "Haupt");
}

}  // namespace tesk_e77_2025::rules::sz
