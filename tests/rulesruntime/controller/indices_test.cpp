#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0::ledger {
namespace {

using enum RuleResult;

TEST(Indices, TellWhichInstancesAndRowsExist) {
    Validation{{{"/A/Key 1 1", "5"},
                {"/A/Key 3 1", "6"},
                {"/B/Key 2 1", "x"},
                {"/Main/Row/Label 1 1 1", "a"},
                {"/Main/Row/Label 1 3 1", "c"}}}
        .run([](auto& controller) {
            const FormElement& a = meta().getElement("/A");
            EXPECT_EQ(controller.existsContainer(a, 3, 0), True);
            EXPECT_EQ(controller.existsContainer(a, 2, -2), False);
            EXPECT_EQ(controller.existsContainer(a, -6, -2, IterationState({-2, -6}, "6")), True);
            EXPECT_EQ(controller.notExistsContainer(a, 2, -2), Undetermined);
            EXPECT_EQ(controller.notExistsContainer(meta().getElement("/B"), 2, -2), False)
                << "it holds a rejected value";
            EXPECT_EQ(describe(controller.countOccurrences(a, -2)), "2 G");
            EXPECT_EQ(controller.hasInstanceGaps(a, -2), Undetermined);

            EXPECT_EQ(describe(controller.getHighestGivenIndex({}, refs({"/Main/Row@-2@1@1-99"}))), "3 G");
            EXPECT_EQ(controller.areRowsContiguous({}, refs({"Label@-2@1@1-99@1"})), False);
            EXPECT_EQ(controller.areRowsNotAscending(IterationState({-2, 1, 3, 1}), refs({"Label@-2@1@e@1"})),
                      Undetermined);
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
