/*
 * Checks that errors, hints and infos are collected in one list in the order they were added.
 */
#include "rulesruntime/meta/ergebnis_facade.h"

#include <gmock/gmock.h>

namespace vestrarules_54_0 {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ErgebnisFacade, KeepsFindingsOfEverySeverityInOrder) {
    const RtExternalIdentifier field("/A/F", {1, 2});
    ErgebnisFacade ergebnis;
    ergebnis.addError("rule", "1", field, "error");
    ergebnis.addHint("rule", "2", field, "hint");
    ergebnis.addInfo("rule", "3", field, "info");

    EXPECT_EQ(ergebnis.count(), 3);
    // A finding holds the number first, although the calls pass "rule" before it, so the matchers
    // follow the members of a finding and not the arguments.
    EXPECT_THAT(ergebnis.getFindings(), ElementsAre(FieldsAre("1", Severity::Error, "rule", "error", field),
                                                    FieldsAre("2", Severity::Hint, "rule", "hint", field),
                                                    FieldsAre("3", Severity::Info, "rule", "info", field)));
}

}  // namespace
}  // namespace vestrarules_54_0
