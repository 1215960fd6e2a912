/*
 * Checks that a value store keeps the first of two values for an occurrence, and how it writes
 * identifiers.
 */
#include "rulesruntime/meta/daten_impl.h"

#include <gtest/gtest.h>

namespace vestrarules_54_0 {
namespace {

TEST(DatenImpl, KeepsTheFirstValueOfAnOccurrence) {
    const RtExternalIdentifier field("/A/F", {1, 1});
    DatenImpl daten;
    EXPECT_FALSE(daten.createIterator()->isValid());

    daten.addWert(field, "5");
    daten.addWert(field, "7");
    EXPECT_EQ(daten.getWert(field), "5");
    EXPECT_EQ(daten.createIterator()->getWert(), "5");
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("/A/F", {2, 1})), "");
}

TEST(DatenImpl, ShowsInnerIndicesOnlyIfEveryPartHasOne) {
    // A leading slash makes an empty first part. A/B/F has an index for each part and shows 2, 3,
    // 4; four parts with two indices show one only at the first and last.
    const std::pair<RtExternalIdentifier, std::string_view> cases[] = {
        {{"/EUER/Abw_Zeitraum/E6000302", {1, 1}}, "/[]/[1]/EUER[]/Abw_Zeitraum[]/E6000302[1]"},
        {{"A/B/F", {2, 3, 4}, 7}, "/[7]/A[2]/B[3]/F[4]"},
        {{"F", {2, 3}}, "/[]/F[2]"},
        {{"A/F", {}}, "/[]/A[]/F[]"},
    };
    for (const auto& [identifier, text] : cases) {
        EXPECT_EQ(DatenImpl().getIdentifierText(identifier), text);
    }
}

}  // namespace
}  // namespace vestrarules_54_0
