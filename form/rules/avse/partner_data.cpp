// The head of the AVSE, which ties the register to the SE of the same partner.

#include "form/rules/families/partner_data.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::avse {

void partnerData(RuleBook& rules) {
    const Section annex = rules.section("/AVSE");

    annex.error(651003).at(Beteiligter_0).perPartnerOf({"/AVSE", "/SE"})
        .when(exists("/AVSE") && isAbsent("/SE"))
        .say("Die Anlage AVSE darf nur zusammen mit einer Anlage SE zum selben Beteiligten übermittelt werden.");

    repeatedPartnerData(annex, {.name = {.field = E6500001, .missing = 651010, .differs = 651011},
                                .taxNumber = {.field = E6500002, .differs = 651016},
                                .taxOffice = {.field = E6500003, .missing = 651015, .differs = 651017},
                                .taxId = {.field = E6500004, .differs = 651018}});
}

}  // namespace tesk_e77_2025::rules::avse
