/*
 * Checks the order, equality and hash of resolved occurrences, and how patterns with open indices
 * match and complete them, on the ledger form.
 */
#include "rulesruntime/internal_identifier.h"

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

RtInternalIdentifier at(std::string_view name, const IndexVector& fullIndices, const std::string& mapping = {}) {
    return {meta().getElement(name), fullIndices, {}, mapping};
}

TEST(RtInternalIdentifier, OrdersShortNamesFirstAndIgnoresTheMapping) {
    EXPECT_LT(at("Name", {-2, 9, 9}), at("Label", {-2, 1, 1}));
    // Total comes first although T follows L, the names are equally long and its indices 9, 9 are
    // larger.
    EXPECT_LT(at("Total", {-2, 9, 9}), at("Label", {-2, 1, 1, 1}));
    EXPECT_EQ(at("Kind", {-2, 1, 1}), at("Kind", {-2, 1, 1}, "Size"));
    EXPECT_EQ(at("Kind", {-2, 1, 1}).hash(), at("Kind", {-2, 1, 1}, "Size").hash());
    EXPECT_NE(at("Kind", {-2, 1, 1}).hash(), at("Kind", {-2, 1, 2}).hash());
}

TEST(RtInternalIdentifier, PatternsLeaveIndicesOpen) {
    const RtInternalIdentifier pattern = at("Label", {0, 1, 0, 1});
    EXPECT_TRUE(matches(pattern, at("Label", {-2, 1, 7, 1})));
    EXPECT_FALSE(matches(pattern, at("Label", {-2, 0, 7, 1})));
    // The found 0 differs from the pattern's 1 but does not exceed it, which suffices here.
    // completeFrom below likewise accepts 0, putting the pattern's 1 in its place, and refuses 2.
    EXPECT_TRUE(matchesWithinLimits(pattern, at("Label", {-2, 0, 7, 1})));
    EXPECT_EQ(completeFrom(pattern, at("Amount", {-2, 0, 7, 1})), at("Label", {-2, 1, 7, 1}));
    EXPECT_EQ(completeFrom(pattern, at("Amount", {-2, 2, 7, 1})), std::nullopt);
    // The field's own last index is dropped; a form part at the top has no container.
    EXPECT_EQ(containerIdentifier(at("Label", {-2, 1, 7, 1})), at("/Main/Row", {-2, 1, 7}));
    EXPECT_EQ(containerIdentifier(at("/Main", {-2, 1})), std::nullopt);
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
