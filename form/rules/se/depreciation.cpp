// SE lines 21, 24 to 26, 28, 31, 32 and 59: the depreciation and the disposals that are taken over from the AVSE.

#include "form/rules/families/register_transfers.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::se {

// Describes which AVSE amounts have to reappear in which SE line and leaves the checking to
// registerTransfers. The two annexes are matched through the partner key, so each partner's SE is
// held against that partner's own register.
void depreciation(RuleBook& rules) {
    // Eleven totals of the register that together make up one SE line. The first five are also the
    // land and building totals that partnerData holds against the answer "NEIN" on disposals.
    const Fields disposalTotals{E6507021, E6507041, E6507061, E6507121, E6507141, E6507228,
                                E6507323, E6507343, E6507363, E6507421, E6507441};

    // Most transfers have one source, one target and three numbers, for an empty target, an empty
    // source and differing amounts. Special depreciation adds two sources, so its message names
    // two register lines, and the disposals name none. The last two entries have a single number
    // and list the SE fields that take up the source as parts.
    registerTransfers(rules, {
        .annex = "SE",
        .assetRegister = "AVSE",
        .partnerKey = Beteiligter_2,
        .land = {
            .amount = {.sources = E6507071, .target = E6301901},
            .numbers = {.missingTarget = 636840, .missingSource = 637901, .wrongTarget = 636846}, .registerLine = "25"},
        .intangibles = {
            .amount = {.sources = E6507227, .target = E6302001},
            .numbers = {.missingTarget = 636847, .missingSource = 637902, .wrongTarget = 636839}, .registerLine = "40"},
        .movables = {
            .amount = {.sources = E6507372, .target = E6302101},
            .numbers = {.missingTarget = 637849, .missingSource = 637903, .wrongTarget = 637850}, .registerLine = "66"},
        .specialDepreciation = {
            .amount = {.sources = {E6507045, E6507371}, .target = E6302201},
            .numbers = {.missingTarget = 637847, .missingSource = 637904, .wrongTarget = 637848},
            .registerLine = "15 und 65"},
        .pool = {
            .amount = {.sources = E6517399, .target = E6303302},
            .numbers = {.missingTarget = 637851, .missingSource = 637906, .wrongTarget = 637846}, .registerLine = "85"},
        .disposals = {
            .amount = {.sources = disposalTotals, .target = E6302401},
            .numbers = {.missingTarget = 637900, .missingSource = 637905, .wrongTarget = 630657}},
        .currentAssets = {
            .number = 637907, .source = E6507517, .registerLine = "98",
            .parts = E6301601, .reportField = E6301601, .line = "21"},
        .homeOffice = {
            .number = 637908, .source = E6507139, .registerLine = "34",
            .parts = {E6303101, E6305102}, .reportField = E6305102, .line = "59"},
    });
}

}  // namespace tesk_e77_2025::rules::se
