// The partner numbers of the annexes SE, AVSE and ER. Other rules pair the annexes by them, so these run first, and a
// number that fails here counts as rejected from then on.

#include <array>

#include "form/rules/sections.h"

namespace tesk_e77_2025::rules {
namespace {

using vestrarules_54_0::RuntimeFormalErrorEnum;

struct PartnerAnnex {
    std::string_view path;
    FieldKey key;
    /// What tells the timing records of the three annexes apart.
    std::string_view suffix;
};

constexpr auto kPartnerAnnexes = std::to_array<PartnerAnnex>({
    {"/SE", Beteiligter_2, "_2"},
    {"/AVSE", Beteiligter_0, "_0"},
    {"/ER", Beteiligter_1, "_1"},
});

void keyIsRequired(const Section& section, const PartnerAnnex& annex) {
    section.error("vk_vkBeteiligter_req").timedAs(concat("mvk_vk_vkBeteiligter_req", annex.suffix))
        .reportsAs("mandatoryField").at(annex.key).structural()
        .when(exists(annex.path) && areAllEmpty(annex.key))
        .reject(RuntimeFormalErrorEnum::MandatoryField);
}

void keyIsUnique(const Section& section, const PartnerAnnex& annex) {
    section.error(concat("vk_vk_vk_grp_", annex.path.substr(1), "_vk_grp_Beteiligter_unq"))
        .reportsAs("uniqueField").at(annex.key).structural()
        .when(isNotUnique(annex.key))
        .reject(RuntimeFormalErrorEnum::UniqueIndex);
}

void keyIsNotAlone(const Section& section, const PartnerAnnex& annex) {
    section.error("vk_vkBeteiligter_solo").timedAs(concat("mvk_vk_vkBeteiligter_solo", annex.suffix))
        .reportsAs("solitaryIndex").at(annex.key).structural()
        .when(areAllGiven(annex.key) && areAllEmpty(section.groups()))
        .reject(RuntimeFormalErrorEnum::SolitaryIndex);
}

}  // namespace

void partnerKeys(RuleBook& rules) {
    for (const PartnerAnnex& annex : kPartnerAnnexes) {
        keyIsRequired(rules.section(annex.path), annex);
    }
    for (const PartnerAnnex& annex : kPartnerAnnexes) {
        keyIsUnique(rules.section(annex.path), annex);
        keyIsNotAlone(rules.section(annex.path), annex);
    }
}

}  // namespace tesk_e77_2025::rules
