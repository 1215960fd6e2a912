// The head of the ER. Unlike the AVSE, it needs no SE of the same partner.

#include "form/rules/families/partner_data.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::er {

void partnerData(RuleBook& rules) {
    repeatedPartnerData(rules.section("/ER"), {.name = {.field = E6600001, .missing = 661010, .differs = 661011},
                                               .taxNumber = {.field = E6600002, .differs = 661016},
                                               .taxOffice = {.field = E6600003, .missing = 661015, .differs = 661017},
                                               .taxId = {.field = E6600004, .differs = 661018}});
}

}  // namespace tesk_e77_2025::rules::er
