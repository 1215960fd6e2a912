// AVEÜR lines 4 to 22, and the same in the AVSE: land, buildings, and rights equivalent to land.

#include "form/rules/assets/asset_class.h"
#include "form/rules/assets/register_sections.h"
#include "form/rules/families/transfers.h"

namespace tesk_e77_2025::rules::assets {
namespace {

// Registers the checks for land, buildings and equivalent rights, and for the depreciation total
// that spans two of them. landAndBuildings() narrows the annex to the common section; three
// functions then pass a table each to assetClass(), and overallTotal() writes its rules out
// itself. The classes differ in their deductions: land has only disposals, the equivalent rights
// also have depreciation, and buildings have the special depreciation on top, for which this
// heading and the calculation below exist. The depreciation totals E6007039 and E6007059 appear
// both in a table and in overallTotal(), so a changed key must be changed twice.
constexpr Heading kSpecial7b{Heading::Role::Deduction, "Sonderabschreibung nach § 7b EStG",
                             "Sonderabschreibungen nach § 7b EStG"};

// The calculation of buildings() in words, for a single row and for the totals. Its texts must
// name the same amounts as the columns of that table, or a message would explain a different sum
// from the one on the form. By the formula, 100000 at the start, 20000 added, 5000 under § 7b,
// 2000 AfA and 3000 disposed of give 110000. Adjacent literals are joined without a gap, so the
// space at the end of a piece is part of the sentence.
constexpr Calculation kBuildingCalculation{
    .rowFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugang - Sonderabschreibung nach § 7b EStG - "
                  "AfA - Abgang",
    .rowInputs = "der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder der Zugang und/oder die "
                 "Sonderabschreibung nach § 7b EStG und/oder die AfA und/oder der Abgang",
    .totalsFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - "
                     "Sonderabschreibungen nach § 7b EStG (Summe) - AfA (Summe) - Abgänge (Summe)",
    .totalsInputs = "die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge "
                    "und/oder die Summe der Sonderabschreibungen nach § 7b EStG und/oder die Summe der AfA und/oder "
                    "die Summe der Abgänge",
};

void land(const RegisterGroup& section) {
    // For cost, both numbers come from the same range, 607700 for a missing total and 607707 for a
    // wrong one, while the other columns have their missing-total numbers in the range from 606700
    // to 606709. The own messages cover 607700 and, from .rows, the missing end value 609529. The
    // latter names the start value, the addition and the disposal as entries that call for an end
    // value; AfA is not among them because land has no such column.
    assetClass(section / "Grund_u_Boden", {
        .title = "Grundstücke und grundstücksgleiche Rechte: Grund und Boden",
        .object = "den Grund und Boden",
        .calculation = kWithoutDepreciation,
        .designation =      {{E6007011, E6507011}, {606500, 656500}},
        .acquisitionDate = {{{E6007024, E6507024}, {609555, 659555}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007012, E6507012}, {E6007013, E6507013}, {607700, 657700}, {607707, 657707}},
            {kStartValue,   {E6007014, E6507014}, {E6007015, E6507015}, {606700, 656700}, {607702, 657702}},
            {kAdditions,    {E6007016, E6507016}, {E6007017, E6507017}, {606707, 656707}, {607703, 657703}},
            {kDisposals,    {E6007020, E6507020}, {E6007021, E6507021}, {606708, 656708}, {607705, 657705}},
            {kEndValue,     {E6007022, E6507022}, {E6007023, E6507023}, {606709, 656709}, {607706, 657706}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608106, 658106}, {609529, 659529}, {609530, 659530}, {608108, 658108}},
        .totals = {{608006, 658006}, {609501, 659501}, {609502, 659502}, {608008, 658008}},
        .ownMessages = {
            {{607700, 657700},
             "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: "
             "Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte erklärt, die Summe wurde jedoch nicht "
             "angegeben."},
            {{609529, 659529},
             "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder der Zugang und/oder der Abgang "
             "erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde "
             "jedoch nicht angegeben."},
        },
    });
}

void buildings(const RegisterGroup& section) {
    // The order of the columns is also the order of their rules, so sorting the list by the form
    // would change the sequence of the checks. The own message belongs to the missing basis in
    // .totals: an end total of 50000 is declared, but neither a start total nor an additions
    // total. Its text leaves the deductions out, since they only lower a book value and cannot
    // explain where one comes from.
    assetClass(section / "Gebaeude", {
        .title = "Grundstücke und grundstücksgleiche Rechte: Gebäude",
        .object = "Gebäude",
        .calculation = kBuildingCalculation,
        .designation =      {{E6007031, E6507031}, {606501, 656501}},
        .acquisitionDate = {{{E6007046, E6507046}, {609556, 659556}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007032, E6507032}, {E6007033, E6507033}, {606710, 656710}, {607717, 657717}},
            {kStartValue,   {E6007034, E6507034}, {E6007035, E6507035}, {606717, 656717}, {607712, 657712}},
            {kAdditions,    {E6007036, E6507036}, {E6007037, E6507037}, {606718, 656718}, {607713, 657713}},
            {kDepreciation, {E6007038, E6507038}, {E6007039, E6507039}, {606719, 656719}, {607718, 657718}},
            {kDisposals,    {E6007040, E6507040}, {E6007041, E6507041}, {606720, 656720}, {607715, 657715}},
            {kEndValue,     {E6007042, E6507042}, {E6007043, E6507043}, {606727, 656727}, {607716, 657716}},
            // The form has this column before the depreciation, but its rules run last.
            {kSpecial7b,    {E6007044, E6507044}, {E6007045, E6507045}, {606778, 656778}, {607719, 657719}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608110, 658110}, {609531, 659531}, {609532, 659532}, {608112, 658112}},
        .totals = {{608010, 658010}, {609503, 659503}, {609504, 659504}, {608012, 658012}},
        .ownMessages = {
            {{609504, 659504},
             "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude "
             "angegeben, es wurden jedoch keine Angaben zu der Summe der Buchwerte zu Beginn des "
             "Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
        },
    });
}

void equivalentRights(const RegisterGroup& section) {
    // The own messages are sorted by rule number and not by column, so cost, 607727, comes near
    // the end. They cover the wrong totals of all columns but the end value, 607726, and each
    // names the section in quotation marks before the amount. None of them uses .title or .object,
    // so a new wording there has to be carried over by hand.
    assetClass(section / "Andere", {
        .title = "Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte)",
        .object = "grundstücksgleiche Rechte",
        .calculation = kWithDepreciation,
        .designation =      {{E6007051, E6507051}, {606502, 656502}},
        .acquisitionDate = {{{E6007064, E6507064}, {609557, 659557}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007052, E6507052}, {E6007053, E6507053}, {606728, 656728}, {607727, 657727}},
            {kStartValue,   {E6007054, E6507054}, {E6007055, E6507055}, {606729, 656729}, {607722, 657722}},
            {kAdditions,    {E6007056, E6507056}, {E6007057, E6507057}, {606730, 656730}, {607723, 657723}},
            {kDepreciation, {E6007058, E6507058}, {E6007059, E6507059}, {606737, 656737}, {607728, 657728}},
            {kDisposals,    {E6007060, E6507060}, {E6007061, E6507061}, {606738, 656738}, {607725, 657725}},
            {kEndValue,     {E6007062, E6507062}, {E6007063, E6507063}, {606739, 656739}, {607726, 657726}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608115, 658115}, {609533, 659533}, {609534, 659534}, {608117, 658117}},
        .totals = {{608015, 658015}, {609505, 659505}, {609506, 659506}, {608017, 658017}},
        .ownMessages = {
            {{607722, 657722},
             "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
             "rechnerisch ergebende Summe des Buchwerts zu Beginn des Gewinnermittlungszeitraums anderer, zum Beispiel "
             "grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein."},
            {{607723, 657723},
             "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
             "rechnerisch ergebende Summe der Zugänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt "
             "nicht mit dem erklärten Summenwert überein."},
            {{607725, 657725},
             "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
             "rechnerisch ergebende Summe der Abgänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt "
             "nicht mit dem erklärten Summenwert überein."},
            {{607727, 657727},
             "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
             "rechnerisch ergebende Summe der Anschaffungskosten/Herstellungskosten/Einlagewerte anderer, zum Beispiel "
             "grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein."},
            {{607728, 657728},
             "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten "
             "rechnerisch ergebende Summe der AfA von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht "
             "mit dem erklärten Summenwert überein."},
        },
    });
}

// The depreciation of the buildings and that of the equivalent rights.
void overallTotal(const RegisterGroup& group) {
    // Only the AfA totals of buildings and equivalent rights are added up; the § 7b total of the
    // buildings, E6007045, is not a source. With 2000 and 500 as AfA the target has to be 2500,
    // whatever was declared under § 7b. The sources are fields of the two classes although their
    // keys are taken through the group of the overall total.
    const Transfer depreciation{
        .sources = {group.key({E6007039, E6507039}), group.key({E6007059, E6507059})},
        .target = group.key({E6007071, E6507071}),
    };

    // One of the two class totals is enough to call for the overall total, as the "und/oder" of
    // the message says: AfA of 2000 for buildings alone already needs an entry here.
    group.error({606951, 656951}).at(depreciation.target)
        .when(depreciation.targetIsMissing())
        .say("Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA für Gebäude und/oder die Summe AfA für "
             "Andere (zum Beispiel grundstücksgleiche Rechte) angegeben, die Summe aller AfA-Beträge bei Grundstücke "
             "und grundstücksgleiche Rechte wurde jedoch nicht erklärt.");

    // The reverse case, an overall total with neither class total behind it. It is reported at the
    // target as well, since that is the field that was filled in.
    group.error({606952, 656952}).at(depreciation.target)
        .when(depreciation.sourceIsMissing())
        .say("Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA-Beträge bei Grundstücke und "
             "grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe AfA für Gebäude noch die Summe AfA "
             "für Andere erklärt.");

    // This rule is about the amount and the two above are about presence: class totals of 2000 and
    // 500 with a declared 2400 belong here.
    group.error({607840, 657840}).at(depreciation.target)
        .when(depreciation.targetDiffers())
        .say("Die eingetragene Summe der AfA-Beträge für Grundstücke sowie Gebäude und grundstücksgleiche Rechte "
             "stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-Beträge ergebenden Summe überein.");
}

}  // namespace

void landAndBuildings(const RegisterGroup& annex) {
    // The class names below are only unique within this group; "Andere" here means the equivalent
    // rights, while the movable and financial assets have an "Andere" of their own.
    const RegisterGroup section = annex / "Grundstueck";
    land(section);
    buildings(section);
    equivalentRights(section);
    // The last call gets a sibling group of the three classes, not the section, because its rules
    // are filed under the overall total.
    overallTotal(section / "GesamtSum");
}

}  // namespace tesk_e77_2025::rules::assets
