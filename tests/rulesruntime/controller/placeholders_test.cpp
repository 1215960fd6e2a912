/*
 * Checks that resolvePlaceholders replaces the marked parts of a message by field names, values
 * and indices taken from the stored entries and the iteration state.
 */
#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

TEST(Placeholders, NameFieldsValuesAndIndices) {
    // An inserted value such as a$b is not scanned again. Indices count from the entry after -2,
    // so #0 is 2 and #1 is 4; #3 lies beyond the state and counts as 1, thus 1 + 2 = 3, while 1 -
    // 9 stops at 0.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"5 $$", "5 $"},
        {"im Feld $Label@-2@1@e@1$.", "im Feld $/Main/Row/Label 1 4 1$."},
        {"$ Name@-2@1@1.Wert $", "a$b"},
        {"$Total@-2@1@1.Wert$", "0,00"},
        {"$Kind@-2@1@1->Size", "small"},
        {"$#0$ $#1$ $#3+2$ $#3-9$", "2 4 3 0"},
        {"$#LfdNr.AnlageNBez$", "Ehefrau/Person B"},
        {R"($#/A@-2@-4#"9"$)", "?"},
        {"$index(Sort).Wert$ $index(Sort)->Size$", "2 large"},
    };
    Validation{{{"/Main/Name 1 1", "a$b"}, {"/Main/Kind 1 1", "1"}, {"/Opt/Sort 2 1", "2"}}}.run([&](auto& controller) {
        for (const auto& [message, text] : cases) {
            EXPECT_EQ(controller.resolvePlaceholders(message, IterationState({-2, 2, 4, 1})), text);
        }
    });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
