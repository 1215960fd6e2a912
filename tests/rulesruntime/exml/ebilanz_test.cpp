/*
 * Checks the adapters between rules and host for names that hold points or colons: rules see the
 * substitutes __pt and __co, while the host keeps its own characters. The first test sends values
 * and findings through wrappers that share one identifier cache. The second asks wrapped meta data
 * with host names and expects host names back, although the tables beneath hold the substitutes.
 */
#include <array>

#include <gmock/gmock.h>

#include "rulesruntime/exml/ebilanz_daten.h"
#include "rulesruntime/exml/ebilanz_ergebnis.h"
#include "rulesruntime/exml/ebilanz_meta.h"
#include "rulesruntime/meta/ergebnis_facade.h"
#include "tests/rulesruntime/exml/payload_targets.h"

namespace vestrarules_54_0 {
namespace {

using boost::any_cast;

TEST(EBilanz, RulesSeeSubstitutesAndTheHostItsOwnNames) {
    const RtExternalIdentifier hostField("/a.b:c/d", {1, 2}, 3);
    const RtExternalIdentifier ruleField("/a__ptb__coc/d", {1, 2}, 3);
    DatenImpl hostDaten;
    hostDaten.addWert(hostField, "7");
    ErgebnisFacade hostErgebnis;
    EBilanzIdentifierCache cache;
    EBilanzDaten daten(hostDaten, cache);

    EXPECT_THAT(listValues(daten), testing::ElementsAre("/a__ptb__coc/d 1.2=7"));
    EXPECT_EQ(daten.getWert(ruleField), "7");
    // Both spellings must reach the same cache entry, so the addresses are compared, not the
    // contents.
    EXPECT_EQ(&cache.lookUp(hostField), &cache.lookUp(ruleField));
    EXPECT_THROW(daten.addWert(ruleField, "8"), std::runtime_error);

    EBilanzErgebnis(hostErgebnis, cache).addHint("rule", "1", ruleField, "text");
    EXPECT_TRUE(hostErgebnis.getFindings().at(0).field == hostField);
    EXPECT_EQ(hostErgebnis.getFindings().at(0).severity, Severity::Hint);
}

TEST(EBilanz, MetaDataIsAskedAndAnswersInTheHostsNames) {
    constexpr std::array kGroups{MetaContainerSatz{"/x__coa"}, MetaContainerSatz{"/x__coa/b__ptc", 9, "d__pte"}};
    constexpr std::array kFields{MetaFeldSatz{"d__pte", "/x__coa/b__ptc/d__pte"}};
    const MetaDatenartVZApp ruleMeta({}, kFields, kGroups);
    const EBilanzMetaDatenartVZApp meta(ruleMeta);
    const auto find = [&](std::string_view key, std::string name) { return meta.getWertParams(key, {name}); };

    const auto* const field = any_cast<const IMetaFeld*>(find("MetaFeldEindeutig", "d.e"));
    const auto* const group = any_cast<const IMetaContainer*>(find("MetaContainer", "/x:a/b.c"));
    ASSERT_TRUE(field != nullptr && group != nullptr);
    EXPECT_EQ(any_cast<std::string>(field->getWert("PfadName")), "/x:a/b.c/d.e");
    EXPECT_EQ(group->getName(), "b.c");
    EXPECT_EQ(any_cast<std::vector<const IMetaFeld*>>(group->getWert("FelderListe")).at(0), field);
    // IndexFields is handed out as a pointer to a vector while FelderListe comes by value, so the
    // any_cast types differ; both must lead to the very field object that the direct lookup found.
    EXPECT_EQ(any_cast<const std::vector<const IMetaFeld*>*>(group->getWert("IndexFields"))->at(0), field);
    EXPECT_EQ(any_cast<std::vector<const IMetaContainer*>>(meta.getWert("ContainerListe")).at(0)->getName(), "x:a");
    // An unknown name yields a typed null pointer, whereas leaving out the name argument throws.
    EXPECT_EQ(any_cast<const IMetaFeld*>(find("MetaFeld", "/unknown")), nullptr);
    EXPECT_THROW(meta.getWertParams("MetaFeld", {}), std::runtime_error);
}

}  // namespace
}  // namespace vestrarules_54_0
