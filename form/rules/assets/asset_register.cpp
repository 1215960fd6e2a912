// The asset register, applied to the AVEÜR and to the AVSE.

#include "form/rules/assets/register_sections.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules {
namespace {

void writeRegister(const assets::RegisterGroup& annex) {
    assets::landAndBuildings(annex);
    assets::homeOffice(annex);
    assets::intangibleAssets(annex);
    assets::movableAssets(annex);
    assets::pools(annex);
    assets::financialAssets(annex);
    assets::currentAssets(annex);
}

}  // namespace

void aveuer::assetRegister(RuleBook& rules) {
    writeRegister(assets::RegisterGroup::aveuer(rules));
}

void avse::assetRegister(RuleBook& rules) {
    writeRegister(assets::RegisterGroup::avse(rules));
}

}  // namespace tesk_e77_2025::rules
