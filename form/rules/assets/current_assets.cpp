// AVEÜR lines 93 to 96, and the same in the AVSE: the current assets that must be shown separately.

#include "form/rules/assets/asset_class.h"
#include "form/rules/assets/register_sections.h"

namespace tesk_e77_2025::rules::assets {
namespace {

// These assets have no start value. Their cost takes its place.
constexpr Heading kCostAsBasis{Heading::Role::Basis, kCost.name};

// The messages that list the inputs are all worded on their own.
constexpr Calculation kCurrentCalculation{
    .rowFormula = "Anschaffungs-/Herstellungskosten/Einlagewerte + Zugang - Abgang",
    .totalsFormula = "Anschaffungs-/Herstellungskosten/Einlagewerte (Summe) + Zugänge (Summe) - Abgänge (Summe)",
};

}  // namespace

void currentAssets(const RegisterGroup& annex) {
    assetClass(annex / "Umlaufvermoegen", {
        .title = "Umlaufvermögen",
        .object = "das gesondert auszuweisende Umlaufvermögen",
        .calculation = kCurrentCalculation,
        .designation =      {{E6007511, E6507511}, {606513, 656513}},
        .acquisitionDate = {{{E6007520, E6507520}, {608183, 658183}}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kCostAsBasis,  {E6007512, E6507512}, {E6007513, E6507513}, {606941, 656941}, {607825, 657825}},
            {kAdditions,    {E6007514, E6507514}, {E6007515, E6507515}, {606942, 656942}, {607822, 657822}},
            {kDisposals,    {E6007516, E6507516}, {E6007517, E6507517}, {606943, 656943}, {607823, 657823}},
            {kEndValue,     {E6007518, E6507518}, {E6007519, E6507519}, {606944, 656944}, {607824, 657824}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608180, 658180}, {609553, 659553}, {609554, 659554}, {608182, 658182}},
        .totals = {{608080, 658080}, {609527, 659527}, {609528, 659528}, {608082, 658082}},
        .ownMessages = {
            {{609553, 659553},
             "Es wurden Anschaffungs-/Herstellungskosten/Einlagewerte und/oder Zugänge und/oder Abgänge erklärt, der "
             "eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende "
             "Umlaufvermögen wurde jedoch nicht angegeben."},
            {{609554, 659554},
             "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine "
             "Angaben zu Anschaffungs-/Herstellungskosten/Einlagewerte oder zu den Zugängen erfolgen."},
            {{609527, 659527},
             "Es wurde die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte und/oder die Summe der Zugänge "
             "und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des "
             "Gewinnermittlungszeitraums für das Umlaufvermögen wurde jedoch nicht angegeben."},
            {{609528, 659528},
             "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das "
             "Umlaufvermögen angegeben, es wurden jedoch keine Angaben zur Summe der "
             "Anschaffungs-/Herstellungskosten/Einlagewerte oder der Summe der Zugänge getätigt."},
        },
    });
}

}  // namespace tesk_e77_2025::rules::assets
