/*
 * Runs one amount, well-formed or not, through the modes and notes whether the rules were reached.
 */
#include "rulesruntime/validation_command.h"

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

TEST(ValidationCommand, TheModeDecidesWhetherRulesFollowTheFormalCheck) {
    const auto rulesRun = [](PruefModus mode, const std::string& total) {
        Validation validation{{{"/Main/Total 1 1", total}}};
        validation.parameters.pruefModus = mode;
        bool ran = false;
        // The callback stands for the rules, so the flag stays false if the formal check ends the
        // validation first. "x" is a formal error, as Total takes an amount.
        validation.run([&](auto&) { ran = true; });
        return ran;
    };
    EXPECT_FALSE(rulesRun(PruefModus::FormalOnly, "1,00"));
    EXPECT_TRUE(rulesRun(PruefModus::RulesUnlessFormalErrors, "1,00"));
    EXPECT_FALSE(rulesRun(PruefModus::RulesUnlessFormalErrors, "x"));
    EXPECT_TRUE(rulesRun(PruefModus::RulesAlways, "x"));
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
