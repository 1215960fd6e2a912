// AVEÜR lines 34 to 39, and the same in the AVSE: intangible assets, such as acquired goodwill.

#include "form/rules/assets/asset_class.h"
#include "form/rules/assets/register_sections.h"

namespace tesk_e77_2025::rules::assets {

// Describes a single asset class to assetClass(): which fields make up a row, which hold the
// totals, and which rule number and text go with each finding. No section lies in between, so the
// class hangs directly below the annex, and this function is both the entry point and the table.
// Each pair holds the AVEÜR entry first and the AVSE entry second, so one table serves both forms
// and an edit has to be made in both halves. The end value is reached with depreciation, which is
// why kWithDepreciation stands beside a kDepreciation column.
void intangibleAssets(const RegisterGroup& annex) {
    // A total does not have the key next to its row field here but one that is 21 lower: cost is
    // E6007245 in a row and E6007224 as the total. The rule numbers alternate from 607861 to
    // 607872, odd for a missing total and even for a wrong one. All twelve have own messages,
    // first the odd ones and then the even ones, so the list does not run in column order. Rows of
    // 300 and 200 without a cost total are the case of 607861; with a declared total of 600
    // instead of 500 it is 607862.
    assetClass(annex / "Immaterielle_WG", {
        .title = "Immaterielle Wirtschaftsgüter",
        .object = "die immateriellen Wirtschaftsgüter",
        .calculation = kWithDepreciation,
        .designation =      {{E6007244, E6507244}, {606515, 656515}},
        .acquisitionDate = {{{E6007258, E6507258}, {609560, 659560}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCost,         {E6007245, E6507245}, {E6007224, E6507224}, {607861, 657861}, {607862, 657862}},
            {kStartValue,   {E6007246, E6507246}, {E6007225, E6507225}, {607863, 657863}, {607864, 657864}},
            {kAdditions,    {E6007247, E6507247}, {E6007226, E6507226}, {607865, 657865}, {607866, 657866}},
            {kDepreciation, {E6007248, E6507248}, {E6007227, E6507227}, {607867, 657867}, {607868, 657868}},
            {kDisposals,    {E6007249, E6507249}, {E6007228, E6507228}, {607869, 657869}, {607870, 657870}},
            {kEndValue,     {E6007250, E6507250}, {E6007229, E6507229}, {607871, 657871}, {607872, 657872}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608146, 658146}, {609539, 659539}, {609540, 659540}, {608148, 658148}},
        .totals = {{608046, 658046}, {609511, 659511}, {609512, 659512}, {608048, 658048}},
        .ownMessages = {
            {{607861, 657861},
             "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte "
             "erklärt, die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht angegeben."},
            {{607863, 657863},
             "Bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte "
             "erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."},
            {{607865, 657865},
             "Bei Immaterielle Wirtschaftsgüter: Zugänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde "
             "jedoch nicht angegeben."},
            {{607867, 657867},
             "Bei Immaterielle Wirtschaftsgüter: AfA wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde "
             "jedoch nicht angegeben."},
            {{607869, 657869},
             "Bei Immaterielle Wirtschaftsgüter: Abgänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde "
             "jedoch nicht angegeben."},
            {{607871, 657871},
             "Bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte "
             "erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."},
            {{607862, 657862},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
             "Anschaffungs-/Herstellungskosten/Einlagewerte stimmt nicht mit dem erklärten Summenwert "
             "(Anschaffungs-/Herstellungskosten/Einlagewerte für immaterielle Wirtschaftsgüter) überein."},
            {{607864, 657864},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
             "Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert zu "
             "Beginn des Gewinnermittlungszeitraums) überein."},
            {{607866, 657866},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
             "Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."},
            {{607868, 657868},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
             "AfA stimmt nicht mit dem erklärten Summenwert (AfA) überein."},
            {{607870, 657870},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
             "Abgänge stimmt nicht mit dem erklärten Summenwert (Abgänge) überein."},
            {{607872, 657872},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
             "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am "
             "Ende des Gewinnermittlungszeitraums) überein."},
        },
    });
}

}  // namespace tesk_e77_2025::rules::assets
