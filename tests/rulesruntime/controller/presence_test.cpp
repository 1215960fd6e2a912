/*
 * Puts seven questions about which fields are filled to groups of references and joins the answers
 * into one word of letters per group.
 */
#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

TEST(Presence, AnswersInThreeValues) {
    struct Case {
        std::vector<FieldRef> references;
        /// Any given, all given, all empty, any empty, partly given, several given, not exactly one given: True,
        /// Undetermined or False.
        std::string_view answers;
    };
    // A rejected Total is neither given nor empty, so alone it gets F throughout, and next to Name
    // it turns the open answers that an empty Day would leave into F. Without references
    // areAllGiven holds, as no field contradicts it.
    const std::vector<Case> cases = {
        {refs({}), "FTUFFFU"},
        {refs({"Name@-2@1@1"}), "TTFFFFF"},
        {refs({"Day@-2@1@1"}), "FFUUFFU"},
        {refs({"Total@-2@1@1"}), "FFFFFFF"},
        {refs({"Name@-2@1@1", "Day@-2@1@1"}), "TFFUUFF"},
        {refs({"Name@-2@1@1", "Total@-2@1@1"}), "TFFFFFF"},
        {refs({"Label@-2@1@1-99@1"}), "TFFUUTT"},
        {refs({"Label@-2@1@2-3@1"}), "TTFFFTT"},
        {refs({"Price@-2@1@1-99@1"}), "FFUUFFU"},
        {refs({"Value@-2@1-999@1@1"}), "TFFUUFF"},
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
                                        &R::isPartlyGiven, &R::areSeveralGiven, &R::isNotExactlyOneGiven}) {
                    // The result serves as an index into the letters, so True, Undetermined and
                    // False must have the values 0, 1 and 2 in this order; at throws for a value
                    // outside.
                    answers +=
                        std::string_view("TUF").at(static_cast<std::size_t>((controller.*test)({}, c.references)));
                }
                // The pointer difference gives the row number, which works because c is a
                // reference into the vector and not a copy.
                EXPECT_EQ(answers, c.answers) << "case " << &c - cases.data();
            }
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
