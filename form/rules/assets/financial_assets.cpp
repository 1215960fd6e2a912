// AVEÜR lines 83 to 92, and the same in the AVSE: shares in companies and other financial assets.

#include "form/rules/assets/asset_class.h"
#include "form/rules/assets/register_sections.h"

namespace tesk_e77_2025::rules::assets {
namespace {

// Registers the checks for two classes of financial assets by handing assetClass() one table of
// field keys, rule numbers and German texts per class. Control starts in financialAssets(), which
// narrows the annex to the common section; each class function then narrows it once more to its
// own group. In every pair the first entry belongs to the AVEÜR and the second to the AVSE, the
// second key being 500000 higher and the second rule number 50000 higher. Neither table has a
// depreciation column, which is why both use kWithoutDepreciation.
void companyShares(const RegisterGroup& section) {
    // The object text ends in a relative clause and objectEndsInClause says so, so the two have to
    // change together. Wrong-total numbers do not follow the order of the columns: cost has
    // 607807, while start value to end value run from 607802 to 607805.
    assetClass(section / "Unternehmensanteile", {
        .title = "Finanzanlagen: Anteile an Unternehmen",
        .object = "Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen",
        .objectEndsInClause = true,
        .calculation = kWithoutDepreciation,
        .designation =      {{E6007411, E6507411}, {606510, 656510}},
        .acquisitionDate = {{{E6007425, E6507425}, {608174, 658174}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007412, E6507412}, {E6007413, E6507413}, {606911, 656911}, {607807, 657807}},
            {kStartValue,   {E6007414, E6507414}, {E6007415, E6507415}, {606912, 656912}, {607802, 657802}},
            {kAdditions,    {E6007416, E6507416}, {E6007417, E6507417}, {606913, 656913}, {607803, 657803}},
            {kDisposals,    {E6007420, E6507420}, {E6007421, E6507421}, {606914, 656914}, {607804, 657804}},
            {kEndValue,     {E6007422, E6507422}, {E6007423, E6507423}, {606915, 656915}, {607805, 657805}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608170, 658170}, {609549, 659549}, {609550, 659550}, {608173, 658173}},
        .totals = {{608070, 658070}, {609523, 659523}, {609524, 659524}, {608073, 658073}},
    });
}

void otherFinancialAssets(const RegisterGroup& section) {
    // The own messages name their rules by number, so 608075 and 608077 must read the same here as
    // in .totals, where they are the wrong and the negative end value. Both texts spell out the
    // formula: 1000 at the start plus 200 added minus 300 disposed of gives 900, while 100 plus 0
    // minus 300 gives -200, which is not allowed.
    assetClass(section / "Andere", {
        .title = "Finanzanlagen: Andere",
        .object = "andere Finanzanlagen",
        .calculation = kWithoutDepreciation,
        .designation =      {{E6007431, E6507431}, {606512, 656512}},
        .acquisitionDate = {{{E6007444, E6507444}, {608176, 658176}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007432, E6507432}, {E6007433, E6507433}, {606931, 656931}, {607816, 657816}},
            {kStartValue,   {E6007434, E6507434}, {E6007435, E6507435}, {606932, 656932}, {607812, 657812}},
            {kAdditions,    {E6007436, E6507436}, {E6007437, E6507437}, {606933, 656933}, {607813, 657813}},
            {kDisposals,    {E6007440, E6507440}, {E6007441, E6507441}, {606934, 656934}, {607814, 657814}},
            {kEndValue,     {E6007442, E6507442}, {E6007443, E6507443}, {606935, 656935}, {607815, 657815}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608175, 658175}, {609551, 659551}, {609552, 659552}, {608177, 658177}},
        .totals = {{608075, 658075}, {609525, 659525}, {609526, 659526}, {608077, 658077}},
        .ownMessages = {
            {{608075, 658075},
             "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht "
             "nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + "
             "Zugänge (Summe) - Abgänge (Summe))."},
            {{608077, 658077},
             "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen (Buchwert zu "
             "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)) ist ein negativer "
             "Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende "
             "Eintragungen."},
        },
    });
}

}  // namespace

void financialAssets(const RegisterGroup& annex) {
    // Other sections of the annex have a group called "Andere" too, so the class functions must
    // get this section and not the annex itself.
    const RegisterGroup section = annex / "Finanzanlage";
    companyShares(section);
    otherFinancialAssets(section);
}

}  // namespace tesk_e77_2025::rules::assets
