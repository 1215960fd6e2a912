// One function for each part of the form. It writes that part's rules into the book, and has a file of its name in the
// folder of its annex.
#pragma once

#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

void partnerKeys(RuleBook& rules);
void twinLines(RuleBook& rules);

namespace euer {
void financialYear(RuleBook& rules);
void generalData(RuleBook& rules);
void businessIncome(RuleBook& rules);
void businessExpenses(RuleBook& rules);
void depreciation(RuleBook& rules);
void profitDetermination(RuleBook& rules);
void reserves(RuleBook& rules);
void withdrawalsAndContributions(RuleBook& rules);
void taxAdviser(RuleBook& rules);
}  // namespace euer

namespace aveuer {
void mainFormLinks(RuleBook& rules);
/// In the folder "assets", which the AVEÜR and the AVSE share.
void assetRegister(RuleBook& rules);
}  // namespace aveuer

namespace sz {
void relevantProfit(RuleBook& rules);
void overWithdrawals(RuleBook& rules);
void withdrawalSurplus(RuleBook& rules);
void nonDeductibleInterest(RuleBook& rules);
void additionAmount(RuleBook& rules);
}  // namespace sz

namespace se {
void partnerData(RuleBook& rules);
void specialIncome(RuleBook& rules);
void specialExpenses(RuleBook& rules);
void depreciation(RuleBook& rules);
void profitDetermination(RuleBook& rules);
void reserves(RuleBook& rules);
}  // namespace se

namespace avse {
void partnerData(RuleBook& rules);
/// In the folder "assets", which the AVEÜR and the AVSE share.
void assetRegister(RuleBook& rules);
}  // namespace avse

namespace er {
void partnerData(RuleBook& rules);
void assetClasses(RuleBook& rules);
void profit(RuleBook& rules);
}  // namespace er

namespace luf {
void wineGrowing(RuleBook& rules);
void forestry(RuleBook& rules);
}  // namespace luf

namespace vorsatz {
void headerData(RuleBook& rules);
}  // namespace vorsatz

}  // namespace tesk_e77_2025::rules
