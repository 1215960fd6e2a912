/*
 * Checks that a key table stays sorted by text as entries are added, and that lookups answer alike
 * in whatever order they are made.
 */
#include "rulesruntime/key_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(KeyTable, KeepsKeysInTextOrderAndTheLaterOfTwoEqualOnes) {
    KeyTable table;
    table.add("9", 1);
    table.add("10", 2);
    table.add("9", 3);
    EXPECT_THAT(table.entries(), ElementsAre(FieldsAre("10", 2), FieldsAre("9", 3)));

    // Adding continues after the entries were read, so sorting and replacing must work again on a
    // table already in order.
    table.add("10", 4);
    table.add("1", 5);
    EXPECT_THAT(table.entries(), ElementsAre(FieldsAre("1", 5), FieldsAre("10", 4), FieldsAre("9", 3)));
}

TEST(KeyTable, AnAnswerDoesNotDependOnTheSearchBeforeIt) {
    constexpr std::int32_t kNone = IndexCode::kUnresolved;
    KeyTable table;
    EXPECT_EQ(table.find("b"), kNone);
    table.add("f", 1);
    table.add("b", 2);
    table.add("d", 3);

    // All 36 ordered pairs are searched, so state kept from a previous search would show. The
    // missing keys lie before, between and after the stored ones.
    const KeyTable::Entry searches[] = {{"a", kNone}, {"b", 2}, {"c", kNone}, {"d", 3}, {"f", 1}, {"g", kNone}};
    for (const KeyTable::Entry& before : searches) {
        for (const KeyTable::Entry& search : searches) {
            table.find(before.key);
            EXPECT_EQ(table.find(search.key), search.position) << search.key << " after " << before.key;
        }
    }
}

}  // namespace
}  // namespace vestrarules_54_0
