#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

TEST(Presence, AnswersInThreeValues) {
    struct Case {
        std::vector<FieldRef> references;
        /// Any given, all given, all empty, any empty, partly given, several given: True, Undetermined or False.
        std::string_view answers;
    };
    const std::vector<Case> cases = {
        {refs({}), "FTUFFF"},
        {refs({"Name@-2@1@1"}), "TTFFFF"},
        {refs({"Day@-2@1@1"}), "FFUUFF"},
        {refs({"Total@-2@1@1"}), "FFFFFF"},
        {refs({"Name@-2@1@1", "Day@-2@1@1"}), "TFFUUF"},
        {refs({"Name@-2@1@1", "Total@-2@1@1"}), "TFFFFF"},
        {refs({"Label@-2@1@1-99@1"}), "TFFUUT"},
        {refs({"Label@-2@1@2-3@1"}), "TTFFFT"},
        {refs({"Price@-2@1@1-99@1"}), "FFUUFF"},
        {refs({"Value@-2@1-999@1@1"}), "TFFUUF"},
    };
    Validation{{{"/Main/Name 1 1", "a"},
                {"/Main/Total 1 1", "x"},
                {"/Main/Row/Label 1 2 1", "b"},
                {"/Main/Row/Label 1 3 1", "c"},
                {"/A/Data/Value 400 1 1", "1,00"}}}
        .run([&](auto& controller) {
            using R = RuntimeController;
            for (const Case& c : cases) {
                std::string answers;
                for (const auto test : {&R::isAnyGiven, &R::areAllGiven, &R::areAllEmpty, &R::isAnyEmpty,
                                        &R::isPartlyGiven, &R::areSeveralGiven}) {
                    answers +=
                        std::string_view("TUF").at(static_cast<std::size_t>((controller.*test)({}, c.references)));
                }
                EXPECT_EQ(answers, c.answers) << "case " << &c - cases.data();
            }
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
