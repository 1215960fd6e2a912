// One function for each section of the asset register. It writes that section's rules for one of the two annexes, and
// has a file of its name in this folder.
#pragma once

#include "form/rules/assets/register_group.h"

namespace tesk_e77_2025::rules::assets {

void landAndBuildings(const RegisterGroup& annex);
void homeOffice(const RegisterGroup& annex);
void intangibleAssets(const RegisterGroup& annex);
void movableAssets(const RegisterGroup& annex);
void pools(const RegisterGroup& annex);
void financialAssets(const RegisterGroup& annex);
void currentAssets(const RegisterGroup& annex);

}  // namespace tesk_e77_2025::rules::assets
