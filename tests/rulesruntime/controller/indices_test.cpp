/*
 * Checks what the controller reports about the numbering of instances, rows and deliveries.
 * Entries are stored with gaps, and the methods are asked by explicit index or through an
 * IterationState, whose key selects the instance that holds this key value. Gaps that could still
 * be filled can leave an answer Undetermined or flagged G, while an instance that cannot be found
 * gives N or NaN.
 */
#include <functional>
#include <tuple>
#include <vector>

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
            // The key "6" is stored in instance 3, so the index -6 resolves to an instance that
            // exists.
            EXPECT_EQ(controller.existsContainer(a, -6, -2, IterationState({-2, -6}, "6")), True);
            // Not the mirror image of existsContainer: instance 2 is missing but may still be
            // added, so its absence stays open. A rejected value, as in instance 2 of /B, is
            // enough to rule absence out.
            EXPECT_EQ(controller.notExistsContainer(a, 2, -2), Undetermined);
            EXPECT_EQ(controller.notExistsContainer(meta().getElement("/B"), 2, -2), False)
                << "it holds a rejected value";
            EXPECT_EQ(describe(controller.countOccurrences(a, -2)), "2 G");
            EXPECT_EQ(controller.hasInstanceGaps(a, -2), Undetermined);

            EXPECT_EQ(describe(controller.getHighestGivenIndex({}, refs({"/Main/Row@-2@1@1-99"}))), "3 G");
            EXPECT_EQ(controller.areRowsContiguous({}, refs({"Label@-2@1@1-99@1"})), False);
            // The e in the reference takes the row from the iteration state, here 3; the empty row
            // 2 before it leaves the answer open.
            EXPECT_EQ(controller.areRowsNotAscending(IterationState({-2, 1, 3, 1}), refs({"Label@-2@1@e@1"})),
                      Undetermined);
        });
}

TEST(Indices, NumberInstancesRowsAndDeliveries) {
    using Answer = std::function<std::string(const RuntimeController&)>;
    const auto index = [](auto operation, std::string_view reference, std::string_view key = {}) -> Answer {
        return [=](const RuntimeController& controller) {
            return describe((controller.*operation)(IterationState({-2, -6}, key), ref(reference)));
        };
    };
    const auto maximum = [](std::int32_t (RuntimeController::*operation)() const) -> Answer {
        return [=](const RuntimeController& controller) { return std::to_string((controller.*operation)()); };
    };
    const auto atPosition = [](std::size_t position) -> Answer {
        return [=](const RuntimeController& controller) { return std::to_string(controller.getMaxIndex(position)); };
    };
    using R = RuntimeController;
    // Key "9" leads to instance 4, where Value is given; key "7" leads to instance 1, where it is
    // empty, which gives the same 0 N as an unknown key. The last index is the final position of
    // the reference itself, so row 5 gives 5 but a field within it gives 1. A position beyond the
    // stored indices answers 1, not 0.
    const std::vector<std::tuple<std::string_view, Answer, std::string_view>> cases = {
        {"instance by its key", index(&R::getInstanceNumber, "Value@-2@-6@1@1", "9"), "4"},
        {"instance of an empty field", index(&R::getInstanceNumber, "Value@-2@-6@1@1", "7"), "0 N"},
        {"instance of an unknown key", index(&R::getInstanceNumber, "Value@-2@-6@1@1", "8"), "0 N"},
        {"instance of a row", index(&R::getInstanceNumber, "Label@-2@1@5@1"), "1"},
        {"last index of a row", index(&R::getLastIndexNumber, "/Main/Row@-2@1@5"), "5"},
        {"last index of a field", index(&R::getLastIndexNumber, "Label@-2@1@5@1"), "1"},
        {"last index of an annex by its key", index(&R::getLastIndexNumber, "/A@-2@-6", "9"), "4"},
        {"last index of an unknown key", index(&R::getLastIndexNumber, "/A@-2@-6", "8"), "NaN"},
        {"highest instance", atPosition(0), "4"},
        {"highest row", atPosition(1), "5"},
        {"position where nothing is stored", atPosition(2), "1"},
        {"position beyond every index", atPosition(9), "1"},
        {"highest repetition of a field, not its row", maximum(&R::getMaxRowIndex), "1"},
        {"highest delivery", maximum(&R::getMaxDeliveryIndex), "2"},
    };
    // The deliveries are stored as d3 and d7, yet the highest delivery is 2, so it follows their
    // number and not their labels.
    Validation{{{"/A/Key 1 1", "7"},
                {"/A/Key 4 1", "9"},
                {"/A/Data/Value 4 1 1", "1,00"},
                {"/Main/Row/Label 1 3 1", "a"},
                {"/Main/Row/Label 1 5 1", "b"},
                {"/Usb/Part 1 1 d3", "1,00"},
                {"/Usb/Part 1 1 d7", "2,00"}}}
        .run([&](const RuntimeController& controller) {
            for (const auto& [name, answer, expected] : cases) {
                EXPECT_EQ(answer(controller), expected) << name;
            }
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
