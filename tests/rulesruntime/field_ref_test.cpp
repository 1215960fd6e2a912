/*
 * Parses field references from text and resolves them against an iteration state. Ranges are
 * separated by @, an optional mapping follows ->, and an optional key follows #; resolving
 * replaces open positions with indices or keys of the state.
 */
#include "rulesruntime/field_ref.h"

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

TEST(FieldRef, IsReadFromItsTextForm) {
    const FieldRef rows = ref(" Amount@-2@e@1-99@1 ->Size");
    EXPECT_EQ(rows.getKey(), "Amount");
    EXPECT_EQ(rows.getAllRanges(), (std::vector<IndexRange>{{-2, -2}, {-1, -1}, {1, 99}, {1, 1}}));
    EXPECT_EQ(rows.getMapping(), "Size");
    // The count is the product of the range sizes: 1 * 1 * 99 * 1.
    EXPECT_EQ(rows.getCombinationCount(), 99);
    EXPECT_THROW(ref("Amount"), std::runtime_error);
    EXPECT_THROW(ref("Amount@-2@x"), std::runtime_error);
}

TEST(FieldRef, TakesIndicesAndKeysFromTheState) {
    const IterationState state({-2, 3, 7, 1}, "12");
    // The e in third place takes the state's third index, 7, while fixed numbers stay as written.
    EXPECT_EQ(createIdentifier(ref("Amount@-2@1@e@1"), state).getFullIndices(), (IndexVector{-2, 1, 7, 1}));
    const RtInternalIdentifier keyed = createIdentifier(ref("Other@-2@-6@1"), state);
    EXPECT_EQ(keyed.getIndices(), (IndexVector{-4, 1}));
    EXPECT_EQ(keyed.getSemanticIndexSpec().getText(), "12");
    EXPECT_EQ(createIdentifier(ref(R"(Other@-2@-4@1#"5")"), state).getSemanticIndexSpec().getText(), "5");
    EXPECT_EQ(
        createIdentifier(ref("Other@-2@-4@1#KeyA@-2@e@1"), state).getSemanticIndexSpec().getIdentifier()->getIndices(),
        (IndexVector{3, 1}));

    // The range 1-2 covers two rows, so no single index can be derived from it.
    EXPECT_THROW(createIdentifier(ref("Amount@-2@1@1-2@1"), state), std::invalid_argument);
    EXPECT_THROW(resolveLayerSpec(ref("Amount@-2@e@1-2@1").getAllRanges(), IndexVector{-2}), std::invalid_argument);
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
