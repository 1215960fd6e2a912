// EÜR lines 27, 31 to 34, 37, 38 and 65: the depreciation and the disposals that are taken over from the AVEÜR.

#include "form/rules/families/register_transfers.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {

// Compares what the EÜR takes over from the asset register with the figures in that register. The
// function only supplies the table of fields, rule numbers and line names; registerTransfers()
// builds the rules from it. The first six entries pair register fields with one target line and
// have a number for a missing target, a missing source and a wrong target, while the last two have
// a single number.
void depreciation(RuleBook& rules) {
    // Disposals have no single total in the register, so these eleven fields together are the
    // source.
    const Fields disposalTotals{E6007021, E6007041, E6007061, E6007121, E6007141, E6007228,
                                E6007323, E6007343, E6007363, E6007421, E6007441};

    registerTransfers(rules, {
        .annex = "EÜR",
        .assetRegister = "AVEÜR",
        .land = {
            .amount = {.sources = E6007071, .target = E6001901},
            .numbers = {.missingTarget = 606840, .missingSource = 607901, .wrongTarget = 606846}, .registerLine = "22"},
        .intangibles = {
            .amount = {.sources = E6007227, .target = E6002001},
            .numbers = {.missingTarget = 606847, .missingSource = 607902, .wrongTarget = 606839}, .registerLine = "37"},
        .movables = {
            .amount = {.sources = E6007372, .target = E6002101},
            .numbers = {.missingTarget = 607849, .missingSource = 607903, .wrongTarget = 607850}, .registerLine = "63"},
        .specialDepreciation = {
            .amount = {.sources = {E6007045, E6007371}, .target = E6002201},
            .numbers = {.missingTarget = 607847, .missingSource = 607904, .wrongTarget = 607848},
            .registerLine = "12 und 62"},
        .pool = {
            .amount = {.sources = E6017399, .target = E6003302},
            .numbers = {.missingTarget = 607851, .missingSource = 607906, .wrongTarget = 607846}, .registerLine = "82"},
        .disposals = {
            .amount = {.sources = disposalTotals, .target = E6002401},
            .numbers = {.missingTarget = 607900, .missingSource = 607905, .wrongTarget = 600657}},
        .currentAssets = {
            .number = 607907, .source = E6007517, .registerLine = "95",
            .parts = E6001601, .reportField = E6001601, .line = "27"},
        .homeOffice = {
            .number = 607908, .source = E6007139, .registerLine = "31",
            .parts = {E6003101, E6005102}, .reportField = E6003101, .line = "65"},
    });
}

}  // namespace tesk_e77_2025::rules::euer
