/*
 * Values are stored under path, delivery and indices and read back in sorted order through a
 * cursor.
 */
#include "rulesruntime/value_map.h"

#include <gmock/gmock.h>

namespace vestrarules_54_0 {
namespace {

std::string textsInOrder(const ValueMap& map) {
    std::string texts;
    for (ValueMap::Cursor cursor(map); cursor.isValid(); cursor.next()) {
        texts += cursor.getWert();
    }
    return texts;
}

// The letters spell the expected order. Indices compare as numbers, so 10 follows 1, and a shorter
// list precedes its extension. An entry with a delivery follows those without one.
TEST(ValueMap, OrdersByPathDeliveryAndIndicesWhateverTheOrderOfArrival) {
    ValueMap map;
    map.assign(RtExternalIdentifier("/A/BC", {1, 1}), "f");
    map.assign(RtExternalIdentifier("/A/B", {1, 1}, 1), "e");
    map.assign(RtExternalIdentifier("/A/B", {1, 2, 1}), "c");
    map.assign(RtExternalIdentifier("/A/B", {10, 1}), "d");
    map.assign(RtExternalIdentifier("/A/B", {1, 1, 5}), "a");
    map.assign(RtExternalIdentifier("/A/B", {1, 2}), "b");
    EXPECT_EQ(textsInOrder(map), "abcdef");
    EXPECT_EQ(map.find(RtExternalIdentifier("/A/B", {1, 2})), "b");
    // The stored {1, 1, 5} merely begins with these indices, which is no match.
    EXPECT_EQ(map.find(RtExternalIdentifier("/A/B", {1, 1})), std::nullopt);
}

TEST(ValueMap, ACopyGoesItsOwnWay) {
    const RtExternalIdentifier field("/A", {1});
    ValueMap map;
    map.assign(field, "first");
    ValueMap copy = map;
    // insert leaves an existing value alone, whereas assign replaces it.
    EXPECT_FALSE(map.insert(field, "ignored"));
    copy.assign(field, "a longer second text");
    EXPECT_EQ(textsInOrder(map), "first");
    EXPECT_EQ(textsInOrder(copy), "a longer second text");
    EXPECT_EQ(copy.size(), 1U);
}

}  // namespace
}  // namespace vestrarules_54_0
