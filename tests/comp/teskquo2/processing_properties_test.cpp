/*
 * Checks the property table, which keeps duplicate rows, and the typed getters that read it.
 */
#include "comp/teskquo2/processing_properties.h"

#include <gmock/gmock.h>

namespace tesk::quo2 {
namespace {

using testing::Pair;

TEST(ProcessingProperties, NeverDescribeABetaVersion) {
    // The given "true" is replaced by a "false" row at the front, while both rows for "a" stay in
    // their order.
    const ProcessingProperties table{{"a", "1"}, {"isBetaVersion", "true"}, {"a", "2"}};
    EXPECT_THAT(std::vector(table.begin(), table.end()),
                testing::ElementsAre(Pair("isBetaVersion", "false"), Pair("a", "1"), Pair("a", "2")));
}

TEST(DataProcessingInfo, TakesTheFirstRowOrItsDefault) {
    // An empty validReceiver counts like a missing one and yields 'F'.
    const DataProcessingInfo defaults(ProcessingProperties{{"validReceiver", ""}});
    EXPECT_EQ(defaults.getAllowMultipleData(), 1U);
    EXPECT_EQ(defaults.getValidReceiver(), 'F');

    // The first row wins, so 7 and not 8, and of "LX" the first character counts.
    const DataProcessingInfo given({{"allowMultipleData", "7"}, {"allowMultipleData", "8"}, {"validReceiver", "LX"}});
    EXPECT_EQ(given.getAllowMultipleData(), 7U);
    EXPECT_EQ(given.getValidReceiver(), 'L');

    EXPECT_THROW(DataProcessingInfo(ProcessingProperties{{"allowMultipleData", "x"}}).getAllowMultipleData(),
                 std::bad_cast);
}

}  // namespace
}  // namespace tesk::quo2
