/*
 * Values are delivered as text, some of them malformed, and the state of fields and groups is then
 * read through the controller. A rejected value makes its field unresolvable, which differs from a
 * field that is merely empty. The tests follow this through groups, key lookups, default keys and
 * delivery numbers.
 */
#include "rulesruntime/runtime_state.h"

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

// In a reference the first number after the name stands for the delivery and the next for the
// instance. With -6 as the instance, the one whose key equals the given key is looked up.
FieldState stateOf(MainValidatorController& controller, std::string_view reference, std::string_view key = {}) {
    return controller.getFieldState(createIdentifier(ref(reference), IterationState({-2, -6}, key)), true);
}

TEST(RuntimeState, RejectionReachesTheGroupsAboveButNoSibling) {
    Validation{{{"/Main/Row/Label 1 1 1", "a"}, {"/Main/Row/Amount 1 1 1", "x"}, {"/Main/Row/Label 1 2 1", "b"}}}.run(
        [](auto& controller) {
            // "x" is no amount. The field and its row become unresolvable, but the label beside it
            // and row 2 keep their states.
            EXPECT_EQ(stateOf(controller, "Amount@-2@1@1@1"), FieldState::Unresolvable);
            EXPECT_EQ(stateOf(controller, "/Main/Row@-2@1@1"), FieldState::Unresolvable);
            EXPECT_EQ(stateOf(controller, "Label@-2@1@1@1"), FieldState::Given);
            EXPECT_EQ(stateOf(controller, "Price@-2@1@1@1"), FieldState::Empty);
            EXPECT_EQ(stateOf(controller, "/Main/Row@-2@1@2"), FieldState::Given);
            EXPECT_EQ(stateOf(controller, "/Main/Row@-2@1@3"), FieldState::Empty);
        });
}

TEST(RuntimeState, AMissingKeyReadsAsEmptyUnlessAKeyOfThatAnnexWasRejected) {
    Validation{{{"/A/Key 1 1", "7"}, {"/A/Key 2 1", "007"}, {"/A/Data/Value 2 1 1", "1,00"}, {"/B/Key 1 1", "x"}}}.run(
        [](auto& controller) {
            // Keys are compared as numbers: "07" matches both "7" and "007". The value exists in
            // instance 2 alone, so Given shows that the second match was taken.
            EXPECT_EQ(stateOf(controller, "Value@-2@-6@1@1", "07"), FieldState::Given) << "the later instance counts";
            EXPECT_EQ(stateOf(controller, "Value@-2@-6@1@1", "8"), FieldState::Empty);
            // The rejected "x" in /B might have been the key sought, so the lookup stays open. /A
            // has no rejected key, and there the same "8" reads as empty.
            EXPECT_EQ(stateOf(controller, "Other@-2@-6@1", "8"), FieldState::Unresolvable);
            EXPECT_EQ(stateOf(controller, "Value@-2@-4@1@1#KeyB@-2@1@1"), FieldState::Unresolvable);
        });
}

TEST(RuntimeState, OnlyASingleInstanceTakesTheDefaultKey) {
    Validation validation{{{"/Opt/Note 3 1", "a"}}};
    validation.run([](auto& controller) { EXPECT_EQ(controller.getValueText({}, ref("Sort@-2@3@1")), "2"); });
    // A second instance makes it unclear which one the default belongs to, so the key of instance
    // 3 now reads as empty.
    validation.values.emplace_back("/Opt/Note 4 1", "b");
    validation.run([](auto& controller) { EXPECT_EQ(controller.getValueText({}, ref("Sort@-2@3@1")), ""); });
}

TEST(RuntimeState, NumbersDeliveriesFromOne) {
    // The deliveries 3 and 7 become 1 and 2. References use the new numbers, while the placeholder
    // turns 2 back into "7".
    Validation{{{"/Usb/Part 1 1 d3", "1,00"}, {"/Usb/Part 1 1 d7", "2,00"}}}.run([](auto& controller) {
        EXPECT_EQ(controller.getValueText({}, ref("Part@2@1@1")), "2,00");
        EXPECT_EQ(controller.sumValues({}, refs({"Part@1-9@1@1"})).getInt(), 3);
        EXPECT_EQ(controller.getDeliveryCount().getInt(), 2);
        EXPECT_EQ(controller.hasDeliveryGaps(meta().getElement("/Usb")), RuleResult::Undetermined);
        EXPECT_EQ(controller.resolvePlaceholder("#Usb", IterationState({2, 1})), "7");
    });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
