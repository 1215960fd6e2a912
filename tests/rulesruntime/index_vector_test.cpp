/*
 * Checks a growable index list against a plain vector while it grows and shrinks, and the slices
 * cut from it.
 */
#include "rulesruntime/index_vector.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace vestrarules_54_0 {
namespace {

TEST(IndexVector, KeepsItsIndicesWhenItOutgrowsItsInlineRoom) {
    IndexVector indices;
    std::vector<std::int32_t> expected;
    for (std::int32_t index = 1; index <= 70; ++index) {
        const IndexVector before = indices;
        // Copying out and back before each push exercises both copies at every length from 0 to
        // 69.
        indices = before;
        indices.push_back(index);
        expected.push_back(index);
        ASSERT_THAT(indices, testing::ElementsAreArray(expected));
        ASSERT_LT(before, indices);
    }
    while (indices.size() > 2) {
        indices.pop_back();
    }
    IndexVector copy = indices;
    // Had the copy shared storage with its source, these 70 values would show up in indices below.
    copy.append(expected);
    EXPECT_EQ(copy.back(), 70);
    EXPECT_EQ(indices, (IndexVector{1, 2}));
}

TEST(IndexVector, SlicesPadWithZeros) {
    EXPECT_EQ(sliceIndices(IndexVector{5, 6, 7}, 1, 3), (IndexVector{6, 7}));
    // Positions past the end read as 0, but a start equal to the size gives an empty list.
    EXPECT_EQ(sliceIndices(IndexVector{5, 6}, 1, 4), (IndexVector{6, 0, 0}));
    EXPECT_EQ(sliceIndices(IndexVector{5, 6}, 2, 4), IndexVector());
    EXPECT_THROW(sliceIndices(IndexVector{5, 6, 7}, 4, 5), std::invalid_argument);
}

}  // namespace
}  // namespace vestrarules_54_0
