// ER lines 7 to 20 and 22 to 34: by how much a partner's values lie above and below those of the partnership. Each
// class of assets has item rows of a designation and up to three amounts, and a total for each column.

#include <array>
#include <span>
#include <vector>

#include "form/rules/families/item_lines.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::er {
namespace {

/// The amount at the beginning of the year, the profit-neutral change and the profit-effective change.
constexpr std::size_t kColumnCount = 3;

struct ColumnNumbers {
    int missingTotal = 0;
    int wrongTotal = 0;
};

// The row number is used once for each class and side, the column numbers once for each amount
// column. Entries left out stay zero.
struct Numbers {
    int incompleteRow = 0;
    /// For the columns that the class has.
    ColumnNumbers columns[kColumnCount]{};  // NOLINT(*-avoid-c-arrays): spares each row a pair of braces
};

// Leaving out reduced makes all its numbers zero, and assetClasses() takes a zero incompleteRow as
// the sign that the class has no reduced amounts.
struct AssetClass {
    std::string_view group;
    std::string_view subject;
    Numbers additional;
    Numbers reduced{};
};

// In each block the row number comes first, then a pair for each column. For "Grund_u_Boden",
// 666500 is the incomplete row, 669001 the missing and 669002 the wrong total of the first column.
// "Geringwertiges_WG" has only two pairs and no reduced block.
constexpr auto kAssetClasses = std::to_array<AssetClass>({
    {"Grund_u_Boden", "Grund und Boden",
     {666500, {{669001, 669002}, {669003, 669004}, {669005, 669006}}},
     {666550, {{669201, 669202}, {669203, 669204}, {669205, 669206}}}},
    {"Gebaeude", "Gebäude",
     {666501, {{669011, 669012}, {669013, 669014}, {669015, 669016}}},
     {666551, {{669211, 669212}, {669213, 669214}, {669215, 669216}}}},
    {"Andere", "Andere (zum Beispiel grundstücksgleiche Rechte)",
     {666502, {{669021, 669022}, {669023, 669024}, {669025, 669026}}},
     {666552, {{669221, 669222}, {669223, 669224}, {669225, 669226}}}},
    {"Immaterielle_WG", "Immaterielle Wirtschaftsgüter",
     {666515, {{669031, 669032}, {669033, 669034}, {669035, 669036}}},
     {666565, {{669231, 669232}, {669233, 669234}, {669235, 669236}}}},
    {"KFZ", "Kraftfahrzeuge",
     {666507, {{669041, 669042}, {669043, 669044}, {669045, 669046}}},
     {666557, {{669241, 669242}, {669243, 669244}, {669245, 669246}}}},
    {"Buero", "Büroausstattung",
     {666508, {{669051, 669052}, {669053, 669054}, {669055, 669056}}},
     {666558, {{669251, 669252}, {669253, 669254}, {669255, 669256}}}},
    {"Andere_bewegl_WG", "Andere bewegliche Wirtschaftsgüter",
     {666509, {{669061, 669062}, {669063, 669064}, {669065, 669066}}},
     {666559, {{669261, 669262}, {669263, 669264}, {669265, 669266}}}},
    {"Sammel", "Sammelposten",
     {666514, {{669071, 669072}, {669073, 669074}, {669075, 669076}}},
     {666564, {{669271, 669272}, {669273, 669274}, {669275, 669276}}}},
    {"Geringwertiges_WG", "geringwertige Wirtschaftsgüter nach § 6 Absatz 2 EStG",
     {666520, {{669083, 669084}, {669085, 669086}}}},
    {"Unternehmensanteile", "Anteile an Unternehmen",
     {666510, {{669101, 669102}, {669103, 669104}, {669105, 669106}}},
     {666560, {{669301, 669302}, {669303, 669304}, {669305, 669306}}}},
    {"Andere_Finanzanlagen", "Andere Finanzanlagen",
     {666512, {{669111, 669112}, {669113, 669114}, {669115, 669116}}},
     {666562, {{669311, 669312}, {669313, 669314}, {669315, 669316}}}},
    {"Umlaufvermoegen", "Umlaufvermögen",
     {666513, {{669121, 669122}, {669123, 669124}, {669125, 669126}}},
     {666563, {{669321, 669322}, {669323, 669324}, {669325, 669326}}}},
    {"Rueckl_6c_6b", "Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR",
     {666521, {{669131, 669132}, {669133, 669134}, {669135, 669136}}},
     {666571, {{669331, 669332}, {669333, 669334}, {669335, 669336}}}},
    {"Sonst_Korrekturen", "Sonstige Korrekturen",
     {666522, {{669141, 669142}, {669143, 669144}, {669145, 669146}}},
     {666572, {{669341, 669342}, {669343, 669344}, {669345, 669346}}}},
});

/// The additional or the reduced amounts, and how the messages name them.
struct Side {
    std::string_view path;
    // A pointer to a member, so that assetClass() can serve both sides and read the matching block
    // of numbers from each class.
    Numbers AssetClass::*numbers;
    std::string_view subject;
    std::array<std::string_view, kColumnCount> columnSubjects;
};

// The column texts follow "bei" in the messages of columnTotal(), so they must stand in the
// dative; the subject before them is used in the message on incomplete rows.
constexpr Side kAdditional{
    "/ER/Mehrbetrag", &AssetClass::additional, "Mehrbeträge",
    {"Mehrbeträgen zu Beginn des Gewinnermittlungszeitraums",
     "gewinnneutralen Zu- und Abgängen bei Mehrbeträgen",
     "gewinnwirksamen Erhöhungen und Minderungen der Mehrbeträge"}};

constexpr Side kReduced{
    "/ER/Minderbetraege", &AssetClass::reduced, "Minderbeträge",
    {"Minderbeträgen zu Beginn des Gewinnermittlungszeitraums",
     "gewinnneutralen Zu- und Abgängen bei Minderbeträgen",
     "gewinnwirksamen Erhöhungen und Minderungen der Minderbeträge"}};

// Writes the two rules for one column. The texts are put together from the column and the class,
// so one wording serves both sides and all classes.
void columnTotal(const Section& group, const ItemList& column, ColumnNumbers numbers, std::string_view columnSubject,
                 std::string_view classSubject) {
    group.error(numbers.missingTotal).at(column.total)
        .when(column.totalIsMissing())
        .say(concat("Bei ", columnSubject, " wurden für ", classSubject,
                    " Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."));

    group.error(numbers.wrongTotal).at(column.total)
        .when(column.totalDiffersFromItems())
        .say(concat("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei ", columnSubject, " für ",
                    classSubject, " stimmt nicht mit dem erklärten Summenwert überein."));
}

// The fields are taken from the group in the order in which fields() returns them, and not by key.
// The code relies on the designation coming first in "Einz", followed by the amounts, and on the
// totals in "Sum" having the same column order.
void assetClass(RuleBook& rules, const Side& side, const AssetClass& assets) {
    const Numbers& numbers = assets.*side.numbers;
    const Section group = rules.section(side.path) / assets.group;
    const std::vector<FieldKey> row = (group / "Einz").fields();
    const std::vector<FieldKey> totals = (group / "Sum").fields();
    // A row must have a designation and at least one amount, or neither. A designation alone is
    // reported, and so is an amount alone; one amount out of three is enough.
    const FieldKey designation = row.front();
    // A view into row, which must therefore outlive it. There may be at most three amounts,
    // because last() below cannot take more texts than the side has.
    const auto amounts = std::span(row).subspan(1);
    // Low-value assets lack the first column: none of their value lasts into another year.
    const auto columnSubjects = std::span(side.columnSubjects).last(amounts.size());

    // Numbers count from the first column the class has, while the texts are aligned at the end.
    // With two amounts, index 0 takes the first number pair but the second text, the one on
    // profit-neutral changes. If a total were lacking, at() would throw.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        columnTotal(group, {.designation = designation, .amount = amounts[i], .total = totals.at(i)},
                    numbers.columns[i], columnSubjects[i], assets.subject);
    }

    (group / "Einz").error(numbers.incompleteRow).at(designation)
        .when((areAllEmpty(designation) && isAnyGiven(amounts)) || (areAllGiven(designation) && areAllEmpty(amounts)))
        .say(concat("Bei der Einzelaufstellung zu \"", side.subject, " für ", assets.subject,
                    "\" sind jeweils die Gruppe/Bezeichnung des Wirtschaftsguts sowie die Einzelwerte gemeinsam "
                    "anzugeben."));
}

/// What is acquired is written off in full in the same year.
void lowValueAssets(const Section& group) {
    // These keys are fixed and belong to the additional amounts, the only side this class has.
    const FieldKey writeOff = E6607636;
    const FieldKey totalAdditions = E6607635;
    const FieldKey totalWriteOff = E6607637;

    (group / "Einz").error(669090).at(writeOff)
        .when(areAllGiven(writeOff) && number(writeOff) >= 0_n)
        .say("Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG müssen Eintragungen zu Einzelbeträgen "
             "der gewinnwirksamen Minderungen negativ sein.");

    // The same sign rule again for the sum, and zero is reported as well, since a write-off has to
    // be below zero.
    const Section totals = group / "Sum";
    totals.error(669091).at(totalWriteOff)
        .when(areAllGiven(totalWriteOff) && number(totalWriteOff) >= 0_n)
        .say("Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG muss die Eintragung zur Summe der "
             "gewinnwirksamen Minderungen negativ sein.");

    // Additions and write-off have to come together, so one without the other is reported, at the
    // additions in either case.
    totals.error(669092).at(totalAdditions)
        .when(isPartlyGiven(totalAdditions, totalWriteOff))
        .say("Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG fehlt eine Eintragung zu den "
             "gewinnneutralen Zugängen oder zu den gewinnwirksamen Minderungen.");

    // Additions of 300 call for a write-off of -300, as 0 - 300 is -300; with -250 the balance
    // would be 50 and is reported.
    totals.error(669093).at(totalAdditions)
        .when(0_n - number(totalAdditions) != number(totalWriteOff))
        .say("Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG muss der Saldo aus den gewinnneutralen "
             "Zugängen und den gewinnwirksamen Minderungen Null ergeben.");
}

}  // namespace

void assetClasses(RuleBook& rules) {
    for (const AssetClass& assets : kAssetClasses) {
        assetClass(rules, kAdditional, assets);
        if (assets.reduced.incompleteRow != 0) {
            assetClass(rules, kReduced, assets);
        }
    }
    // Comes on top of the general rules that the loop has already written for this group.
    lowValueAssets(rules.section("/ER/Mehrbetrag/Geringwertiges_WG"));
}

}  // namespace tesk_e77_2025::rules::er
