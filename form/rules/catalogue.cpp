/*
 * Builds the whole rule set by letting one function after another write into a shared RuleBook,
 * which then gives up its rules. The list of sections is walked from front to back, so its order
 * is the order of writing. No form data reaches this code: conditions are only written down here.
 */
#include "form/rules/catalogue.h"

#include <array>

#include "form/rules/sections.h"
#include "rulesruntime/notation/rule.h"

namespace tesk_e77_2025 {
namespace {

using namespace rules;

// Several annexes may share a word, as the first three do, so a word does not identify an annex.
constexpr auto kAnnexWords = std::to_array<RuleBook::AnnexWord>({
    {"/EUER", "Euer"},
    {"/AVEUER", "Euer"},
    {"/SZ", "Euer"},
    {"/SE", "SE"},
    {"/AVSE", "AVSE"},
    {"/ER", "ER"},
    {"/LuF", "Regel"},
});

// The element type is deduced from the entries, so all of them must have the same signature,
// taking a RuleBook&.
constexpr std::array kSections{
    partnerKeys,
    twinLines,
    // EÜR
    euer::financialYear,
    euer::generalData,
    euer::businessIncome,
    euer::businessExpenses,
    euer::depreciation,
    euer::profitDetermination,
    euer::reserves,
    euer::withdrawalsAndContributions,
    euer::taxAdviser,
    // AVEÜR
    aveuer::mainFormLinks,  // runs before the date rule of the same rows
    aveuer::assetRegister,
    // SZ
    sz::relevantProfit,
    sz::overWithdrawals,
    sz::withdrawalSurplus,
    sz::nonDeductibleInterest,
    sz::additionAmount,
    // SE
    se::partnerData,
    se::specialIncome,
    se::specialExpenses,
    se::depreciation,
    se::profitDetermination,
    se::reserves,
    // AVSE
    avse::partnerData,
    avse::assetRegister,
    // ER
    er::partnerData,
    er::assetClasses,
    er::profit,
    // LuF
    luf::wineGrowing,
    luf::forestry,
    // Header
    vorsatz::headerData,
};

}  // namespace

Rules writeRules(const vestrarules_54_0::IMetaDataValidierung& meta) {
    RuleBook book(meta, kAnnexWords);
    for (const auto writeSection : kSections) {
        writeSection(book);
    }
    return book.takeRules();
}

}  // namespace tesk_e77_2025
