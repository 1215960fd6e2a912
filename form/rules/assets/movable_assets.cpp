// AVEÜR lines 40 to 63, and the same in the AVSE: vehicles, office equipment and other movable assets.

#include "form/rules/assets/asset_class.h"
#include "form/rules/assets/register_sections.h"
#include "form/rules/families/transfers.h"

namespace tesk_e77_2025::rules::assets {
namespace {

// Registers the checks for vehicles, office equipment and other movable assets, for the electric
// vehicle marks, and for the totals across the classes. movableAssets() passes the common section
// to three functions that each describe a table to assetClass(), while electricVehicles() and
// overallTotals() get a narrower group and write their rules out themselves. All three tables
// share this heading and the calculation below, so an edit to either reaches every class. Special
// depreciation and AfA stay apart from the rows up to the overall totals: each has its own column,
// class totals and overall total.
constexpr Heading kSpecial7g{Heading::Role::Deduction, "Sonderabschreibung nach § 7g Absatz 5 und 6 EStG"};

// Both deductions have to appear in each text, because every class in this file has a column for
// each of them. By the row formula, 10000 at the start, 3000 added, 1000 special depreciation,
// 2000 AfA and 500 disposed of give 9500. The inputs text for a row says just
// "Sonderabschreibungen", while the other three texts name § 7g in full, so a change of the legal
// reference concerns three of the four.
constexpr Calculation kMovableCalculation{
    .rowFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugang - Sonderabschreibung nach § 7g Absatz 5 "
                  "und 6 EStG - AfA - Abgang",
    .rowInputs = "der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA und/oder "
                 "die Sonderabschreibungen und/oder die Abgänge",
    .totalsFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - "
                     "Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG (Summe) - AfA (Summe) - Abgänge (Summe)",
    .totalsInputs = "die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge "
                    "und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der "
                    "AfA und/oder die Summe der Abgänge",
};

void motorVehicles(const RegisterGroup& section) {
    // The heading kSpecial7g holds a singular text only, and the own message for its missing
    // total, 606874, supplies the plural name of the sum; the other two classes do the same. The
    // second own message belongs to the missing end value in .totals, 609513, and lists the
    // amounts with the short word "Sonderabschreibungen" instead of the full one from
    // kMovableCalculation. A change to totalsInputs therefore has to be repeated there.
    assetClass(section / "KFZ", {
        .title = "Bewegliche Wirtschaftsgüter: Kraftfahrzeuge",
        .columnTitle = "bewegliche Wirtschaftsgüter: Kraftfahrzeuge",
        .object = "Kraftfahrzeuge",
        .calculation = kMovableCalculation,
        .designation =      {{E6007311, E6507311}, {606507, 656507}},
        .acquisitionDate = {{{E6007326, E6507326}, {608200, 658200}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007312, E6507312}, {E6007313, E6507313}, {606871, 656871}, {607778, 657778}},
            {kStartValue,   {E6007314, E6507314}, {E6007315, E6507315}, {606872, 656872}, {607772, 657772}},
            {kAdditions,    {E6007316, E6507316}, {E6007317, E6507317}, {606873, 656873}, {607773, 657773}},
            {kSpecial7g,    {E6007318, E6507318}, {E6007319, E6507319}, {606874, 656874}, {607774, 657774}},
            {kDepreciation, {E6007320, E6507320}, {E6007321, E6507321}, {606875, 656875}, {607779, 657779}},
            {kDisposals,    {E6007322, E6507322}, {E6007323, E6507323}, {606876, 656876}, {607776, 657776}},
            {kEndValue,     {E6007324, E6507324}, {E6007325, E6507325}, {606877, 656877}, {607777, 657777}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608155, 658155}, {609541, 659541}, {609542, 659542}, {608157, 658157}},
        .totals = {{608055, 658055}, {609513, 659513}, {609514, 659514}, {608057, 658057}},
        .ownMessages = {
            {{606874, 656874},
             "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung wurden Einzelwerte erklärt, die "
             "Summe (Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
            {{609513, 659513},
             "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge "
             "und/oder die Summe der Sonderabschreibungen und/oder die Summe der AfA und/oder die Summe der Abgänge "
             "erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge "
             "wurde jedoch nicht angegeben."},
        },
    });
}

// Each vehicle is marked as electric ("1") or not ("2"), and a line below the totals says whether any of them is.
void electricVehicles(const RegisterGroup& vehicles) {
    // A single entry in the list of vehicles. The last rule needs it for both forms to tell
    // whether the mark and the other details of a vehicle were given together, even though only
    // the AVEÜR also files the rule under it.
    const RegisterGroup row = vehicles / "Einz";
    // This mark stands in each row and the next key stands once below the totals. The first is
    // therefore looked at through allRows() or electricRows when the whole list matters, and the
    // second directly.
    const FieldKey isElectric = vehicles.key({E6007327, E6507327});
    const FieldKey anyIsElectric = vehicles.key({E6007328, E6507328});
    // Refers to the marks of those rows that say "1". With marks of 2, 1 and 2 it covers one
    // entry, and with 2 and 2 it is empty, which is how the rule for the summary tells yes from
    // no.
    const Reference electricRows = rowsWhere(isElectric, text(isElectric) == "1");
    const auto line = vehicles.pick<std::string_view>({"Zeile 47", "Zeile 50"});

    // Any mark counts here, also a "2": a list with no electric vehicle still needs the summary,
    // which then has to say no.
    vehicles.error({607780, 657780}).at(anyIsElectric)
        .when(isAnyGiven(allRows(isElectric)) && areAllEmpty(anyIsElectric))
        .say(concat("Bei \"Bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Elektro- oder extern aufladbares "
                    "Hybridelektrofahrzeug\" wurden Einzelwerte erklärt, ", line,
                    " wurde jedoch nicht angegeben."));

    // Both the summary and at least one mark must be given, so a missing summary is left to the
    // rule above and is not reported twice. Without the check on the marks, a summary of "1" would
    // be faulted when no row has a mark, since electricRows is then empty as well. Marks of 1 and
    // 2 require a summary of "1", and marks of 2 and 2 require "2"; any other value is reported in
    // either case.
    vehicles.error({607790, 657790}).at(anyIsElectric)
        .when(areAllGiven(anyIsElectric) && isAnyGiven(allRows(isElectric))
              && ((isAnyGiven(electricRows) && text(anyIsElectric) != "1")
                  || (areAllEmpty(electricRows) && text(anyIsElectric) != "2")))
        .say(concat("Wenn in der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Kraftfahrzeuge\" mindestens ein "
                    "Elektro- oder ein extern aufladbares Hybridelektrofahrzeug angegeben wurde, ist in der "
                    "Zusammenfassung in ", line,
                    " ebenfalls der Wert 1 (Ja) einzutragen. Wenn in der Einzelaufstellung bei \"Bewegliche "
                    "Wirtschaftsgüter: Kraftfahrzeuge\" jedoch kein Elektro- oder extern aufladbares "
                    "Hybridelektrofahrzeug angegeben wurde, ist in der Zusammenfassung in ", line,
                    " der Wert 2 (Nein) einzutragen."));

    // The AVEÜR files this rule under the row, the AVSE under the class.
    vehicles.pick<RegisterGroup>({row, vehicles}).error({607729, 657729}).at(isElectric)
        .when(isApartFromItsRow(row, isElectric))
        .say(vehicles.pick<std::string>({
            "Die Einzelangaben zu einem Kfz (Zeilen 40 bis 46) und zu Zeile 47 wurden nicht gemeinsam angegeben.",
            "Die Angaben zu einem Kfz (Zeilen 43 bis 49) und zu Zeile 50 wurden nicht gemeinsam angegeben.",
        }));
}

void officeEquipment(const RegisterGroup& section) {
    // Same columns as for the vehicles, with each key 20 higher, such as E6007332 for cost against
    // E6007312. The rule numbers do not keep such a distance: missing totals are 7 higher, wrong
    // totals 10 higher and the date number only 1, so they have to be taken from the list of rules
    // one by one.
    assetClass(section / "Buero", {
        .title = "Bewegliche Wirtschaftsgüter: Büroausstattung",
        .columnTitle = "bewegliche Wirtschaftsgüter: Büroausstattung",
        .object = "Büroausstattung",
        .calculation = kMovableCalculation,
        .designation =      {{E6007331, E6507331}, {606508, 656508}},
        .acquisitionDate = {{{E6007346, E6507346}, {608201, 658201}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007332, E6507332}, {E6007333, E6507333}, {606878, 656878}, {607788, 657788}},
            {kStartValue,   {E6007334, E6507334}, {E6007335, E6507335}, {606879, 656879}, {607782, 657782}},
            {kAdditions,    {E6007336, E6507336}, {E6007337, E6507337}, {606880, 656880}, {607783, 657783}},
            {kSpecial7g,    {E6007338, E6507338}, {E6007339, E6507339}, {606881, 656881}, {607784, 657784}},
            {kDepreciation, {E6007340, E6507340}, {E6007341, E6507341}, {606882, 656882}, {607789, 657789}},
            {kDisposals,    {E6007342, E6507342}, {E6007343, E6507343}, {606883, 656883}, {607786, 657786}},
            {kEndValue,     {E6007344, E6507344}, {E6007345, E6507345}, {606884, 656884}, {607787, 657787}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608160, 658160}, {609543, 659543}, {609544, 659544}, {608162, 658162}},
        .totals = {{608060, 658060}, {609515, 659515}, {609516, 659516}, {608062, 658062}},
        .ownMessages = {
            {{606881, 656881},
             "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung wurden Einzelwerte erklärt, die "
             "Summe (Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
        },
    });
}

void otherMovables(const RegisterGroup& section) {
    // The negative result has a lower number than the wrong end value here, 608163 against 608165
    // in a row and 608063 against 608065 in the totals. In the two classes above it is the higher
    // one. The position in .rows and .totals decides the meaning, so the numbers must not be
    // sorted.
    assetClass(section / "Andere", {
        .title = "Bewegliche Wirtschaftsgüter: Andere",
        .columnTitle = "bewegliche Wirtschaftsgüter: Andere",
        .object = "andere bewegliche Wirtschaftsgüter",
        .calculation = kMovableCalculation,
        .designation =      {{E6007351, E6507351}, {606509, 656509}},
        .acquisitionDate = {{{E6007366, E6507366}, {608202, 658202}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007352, E6507352}, {E6007353, E6507353}, {606885, 656885}, {607798, 657798}},
            {kStartValue,   {E6007354, E6507354}, {E6007355, E6507355}, {606886, 656886}, {607792, 657792}},
            {kAdditions,    {E6007356, E6507356}, {E6007357, E6507357}, {606887, 656887}, {607793, 657793}},
            {kSpecial7g,    {E6007358, E6507358}, {E6007359, E6507359}, {606888, 656888}, {607794, 657794}},
            {kDepreciation, {E6007360, E6507360}, {E6007361, E6507361}, {606889, 656889}, {607799, 657799}},
            {kDisposals,    {E6007362, E6507362}, {E6007363, E6507363}, {606890, 656890}, {607796, 657796}},
            {kEndValue,     {E6007364, E6507364}, {E6007365, E6507365}, {606891, 656891}, {607797, 657797}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608165, 658165}, {609545, 659545}, {609546, 659546}, {608163, 658163}},
        .totals = {{608065, 658065}, {609517, 659517}, {609518, 659518}, {608063, 658063}},
        .ownMessages = {
            {{606888, 656888},
             "Bei bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung wurden Einzelwerte erklärt, die Summe "
             "(Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
        },
    });
}

// Each adds up the totals of the three classes.
void overallTotals(const RegisterGroup& group) {
    // The sources are the class totals from the three tables above, not the single rows. Class
    // totals of 1000, 500 and 0 need an overall total of 1500. A further class of movable assets
    // would have to be added to both transfers, and its name to the texts that list the classes.
    const Transfer specialDepreciation{
        .sources = {group.key({E6007319, E6507319}), group.key({E6007339, E6507339}), group.key({E6007359, E6507359})},
        .target = group.key({E6007371, E6507371}),
    };
    // The same for AfA, with keys that are 2 higher in the sources but only 1 higher in the
    // target. Each rule below has to use one and the same transfer in at() and when(), or a
    // finding about one sum would be shown at the field of the other.
    const Transfer depreciation{
        .sources = {group.key({E6007321, E6507321}), group.key({E6007341, E6507341}), group.key({E6007361, E6507361})},
        .target = group.key({E6007372, E6507372}),
    };

    // A special depreciation in one class is enough to call for the sum; the other two may be left
    // out.
    group.error({606955, 656955}).at(specialDepreciation.target)
        .when(specialDepreciation.targetIsMissing())
        .say("Bei beweglichen Wirtschaftsgütern wurden Sonderabschreibungen für Kraftfahrzeuge und/oder "
             "Sonderabschreibungen für Büroausstattung und/oder Sonderabschreibungen für andere bewegliche "
             "Wirtschaftsgüter angegeben, die Summe Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG wurde jedoch "
             "nicht erklärt.");

    // The sum alone is not enough: at least one of the three class totals has to stand behind it.
    group.error({606956, 656956}).at(specialDepreciation.target)
        .when(specialDepreciation.sourceIsMissing())
        .say("Bei beweglichen Wirtschaftsgütern wurde die Summe Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG "
             "angegeben, es wurden jedoch weder Sonderabschreibungen für Kraftfahrzeuge noch Sonderabschreibungen für "
             "Büroausstattung noch Sonderabschreibungen für andere bewegliche Wirtschaftsgüter erklärt.");

    group.error({606957, 656957}).at(depreciation.target)
        .when(depreciation.targetIsMissing())
        .say("Bei beweglichen Wirtschaftsgütern wurde die AfA für Kraftfahrzeuge und/oder die AfA für Büroausstattung "
             "und/oder die AfA für andere bewegliche Wirtschaftsgüter angegeben, die Summe AfA wurde jedoch nicht "
             "erklärt.");

    group.error({606958, 656958}).at(depreciation.target)
        .when(depreciation.sourceIsMissing())
        .say("Bei beweglichen Wirtschaftsgütern wurde die Summe AfA angegeben, es wurde jedoch weder die AfA für "
             "Kraftfahrzeuge noch die AfA für Büroausstattung noch die AfA für andere bewegliche Wirtschaftsgüter "
             "angegeben.");

    // The amounts are compared after the four rules on presence. With class totals of 1000 and
    // 500, a declared 1400 is the case meant here.
    group.error({607834, 657834}).at(specialDepreciation.target)
        .when(specialDepreciation.targetDiffers())
        .say("Die eingetragene Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG stimmt nicht mit der sich "
             "rechnerisch anhand der erklärten Sonderabschreibungen ergebenden Summe überein.");

    // For AfA, class totals of 4000, 600 and 400 add up to 5000. Special depreciation must not be
    // counted in, as it has its own sum.
    group.error({607837, 657837}).at(depreciation.target)
        .when(depreciation.targetDiffers())
        .say("Die eingetragene Summe der AfA-Beträge für bewegliche Wirtschaftsgüter stimmt nicht mit der sich "
             "rechnerisch anhand der erklärten AfA-Beträge ergebenden Summe überein.");
}

}  // namespace

void movableAssets(const RegisterGroup& annex) {
    const RegisterGroup section = annex / "Bewegliche_WG";
    motorVehicles(section);
    // The marks are no amounts and have no place in the columns of assetClass(), so their rules
    // are added separately to the same group that motorVehicles() reaches by itself from the
    // section.
    electricVehicles(section / "KFZ");
    officeEquipment(section);
    otherMovables(section);
    overallTotals(section / "GesamtSum");
}

}  // namespace tesk_e77_2025::rules::assets
