// AVEÜR lines 23 to 33, and the same in the AVSE: the shares of land and building that a home office takes up.

#include "form/rules/assets/asset_class.h"
#include "form/rules/assets/register_sections.h"

namespace tesk_e77_2025::rules::assets {
namespace {

// Registers the checks for a home office as two asset classes, the share of the land and the share
// of the building. homeOffice() passes their common group to both functions, and each adds its own
// subgroup and describes its fields, rule numbers and texts to assetClass(). Depreciation is what
// separates them: the land has five columns and kWithoutDepreciation, the building has a sixth
// column and kWithDepreciation. Column list and calculation have to agree, so a deduction added to
// one must be added to the other.
void shareOfLand(const RegisterGroup& section) {
    // The row keys jump from E6007116 for additions to E6007120 for disposals, at the place where
    // the building has its depreciation, so a key cannot be found by counting on from the column
    // above. The own messages belong to the wrong and the negative end value in .totals. By their
    // formula, totals of 50000 at the start, 10000 added and 5000 disposed of give 55000, and 5000
    // at the start with 8000 disposed of gives -3000.
    assetClass(section / "Anteil_Grund_u_Boden", {
        .title = "Häusliches Arbeitszimmer: Anteil Grund und Boden",
        .columnTitle = "häusliches Arbeitszimmer: Anteil Grund und Boden",
        .object = "den Grund und Boden des häuslichen Arbeitszimmers",
        .calculation = kWithoutDepreciation,
        .designation =      {{E6007111, E6507111}, {606503, 656503}},
        .acquisitionDate = {{{E6007124, E6507124}, {609558, 659558}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007112, E6507112}, {E6007113, E6507113}, {606740, 656740}, {607737, 657737}},
            {kStartValue,   {E6007114, E6507114}, {E6007115, E6507115}, {606747, 656747}, {607732, 657732}},
            {kAdditions,    {E6007116, E6507116}, {E6007117, E6507117}, {606748, 656748}, {607733, 657733}},
            {kDisposals,    {E6007120, E6507120}, {E6007121, E6507121}, {606749, 656749}, {607735, 657735}},
            {kEndValue,     {E6007122, E6507122}, {E6007123, E6507123}, {606750, 656750}, {607736, 657736}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608121, 658121}, {609535, 659535}, {609536, 659536}, {608124, 658124}},
        .totals = {{608021, 658021}, {609507, 659507}, {609508, 659508}, {608024, 658024}},
        .ownMessages = {
            {{608021, 658021},
             "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
             "häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
             "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe))."},
            {{608024, 658024},
             "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
             "häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - "
             "Abgänge(Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und "
             "ergänzen Sie gegebenenfalls fehlende Eintragungen."},
        },
    });
}

void shareOfBuilding(const RegisterGroup& section) {
    // columnTitle is the title with a small first letter, and a change to one belongs in the other
    // as well. The own messages for the wrong totals of cost and depreciation, 607747 and 607748,
    // keep the capital letter, so they must be edited by hand when the title changes. The other
    // columns have no own text for a wrong total. With depreciation, 80000 at the start and 2000
    // AfA leave an end value of 78000.
    assetClass(section / "Anteil_Gebauede", {
        .title = "Häusliches Arbeitszimmer: Gebäudeteil",
        .columnTitle = "häusliches Arbeitszimmer: Gebäudeteil",
        .object = "den Gebäudeteil des häuslichen Arbeitszimmers",
        .calculation = kWithDepreciation,
        .designation =      {{E6007131, E6507131}, {606504, 656504}},
        .acquisitionDate = {{{E6007144, E6507144}, {609559, 659559}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007132, E6507132}, {E6007133, E6507133}, {606757, 656757}, {607747, 657747}},
            {kStartValue,   {E6007134, E6507134}, {E6007135, E6507135}, {606758, 656758}, {607742, 657742}},
            {kAdditions,    {E6007136, E6507136}, {E6007137, E6507137}, {606759, 656759}, {607743, 657743}},
            {kDepreciation, {E6007138, E6507138}, {E6007139, E6507139}, {606760, 656760}, {607748, 657748}},
            {kDisposals,    {E6007140, E6507140}, {E6007141, E6507141}, {606767, 656767}, {607745, 657745}},
            {kEndValue,     {E6007142, E6507142}, {E6007143, E6507143}, {606768, 656768}, {607746, 657746}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608130, 658130}, {609537, 659537}, {609538, 659538}, {608133, 658133}},
        .totals = {{608030, 658030}, {609509, 659509}, {609510, 659510}, {608033, 658033}},
        .ownMessages = {
            {{607747, 657747},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
             "Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewerte stimmt nicht mit dem erklärten Summenwert "
             "überein."},
            {{607748, 657748},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
             "Gebäudeteil: AfA stimmt nicht mit dem erklärten Summenwert überein."},
        },
    });
}

}  // namespace

void homeOffice(const RegisterGroup& annex) {
    // Both classes lie below this one group, so its name is part of the path of every field group
    // used here.
    const RegisterGroup section = annex / "Arbeitszimmer";
    shareOfLand(section);
    shareOfBuilding(section);
}

}  // namespace tesk_e77_2025::rules::assets
