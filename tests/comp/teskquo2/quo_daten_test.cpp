/*
 * Checks how a data block stores values by identifier: replacing against inserting, the order in
 * which the print iterator walks, and the independence of a copy. A value that is absent reads as
 * an empty text, not as an error.
 */
#include "comp/teskquo2/quo_daten.h"

#include <gmock/gmock.h>

#include "comp/teskquo2/quo_identifier.h"

namespace tesk::quo2 {
namespace {

TEST(QUODaten, AddingReplacesAValueAndInsertingDoesNot) {
    const QUOIdentifier field("/A/B", {1, 1});
    QUODaten block;
    EXPECT_EQ(block.getWert(field), "");
    EXPECT_TRUE(block.insertWert(field, "first"));
    block.addWert(field, "second");
    EXPECT_FALSE(block.insertWert(field, "third"));
    EXPECT_EQ(block.getWert(field), "second");
    // The bare view is needed to get this far, since a QUOIdentifier without indices already
    // throws when it is built.
    EXPECT_THROW(block.addWert(vestrarules_54_0::IdentifierView("/A/B", {}), "x"), std::invalid_argument);
}

TEST(QUODaten, PrintWalksTheValuesInIdentifierOrder) {
    QUODaten block;
    block.addWert(QUOIdentifier("/A/C", {1, 1}), "c");
    // The delivery number ranks before the indices: row 2 without one precedes row 1 of delivery
    // 3.
    block.addWert(QUOIdentifier("/A/B", {1, 1}, 3), "delivered");
    block.addWert(QUOIdentifier("/A/B", {2, 1}), "b");

    std::vector<std::string> seen;
    for (const auto entry = block.createPrintIterator(); entry->isValid(); entry->next()) {
        seen.push_back(std::string(entry->getIdentifier().getPath()).append("=").append(entry->getWert()));
    }
    EXPECT_THAT(seen, testing::ElementsAre("/A/B=b", "/A/B=delivered", "/A/C=c"));
}

TEST(QUODaten, ACopySharesNothing) {
    const QUOIdentifier field("/A/B", {1, 1});
    QUODaten block;
    block.addWert(field, "old");
    block.getRabeDaten().setReferenzId(field, "reference");

    // The copy is taken before the changes below, so shared storage would show up as "new" or as a
    // lost reference.
    const QUODaten copy = block;
    block.addWert(field, "new");
    block.getRabeDaten().clearReferenzIds();

    EXPECT_EQ(copy.getWert(field), "old");
    EXPECT_EQ(copy.getRabeDaten().getReferenzId(field), "reference");
    EXPECT_FALSE(copy.getRabeDaten().isEmpty());
    EXPECT_TRUE(block.getRabeDaten().isEmpty());
}

}  // namespace
}  // namespace tesk::quo2
