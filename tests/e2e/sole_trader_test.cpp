/*
 * Checks two examples of a sole trader: one that must pass without a hint, and one with mistakes
 * whose JSON report is compared finding by finding.
 */
#include <nlohmann/json.hpp>

#include "tests/e2e/teskhost_fixture.h"

namespace tesk::e2e {
namespace {

using nlohmann::json;

using SoleTrader = Teskhost;

TEST_F(SoleTrader, IsAcceptedWithoutAHint) {
    const Finished check = run("teskhost check $EXAMPLES/sole_trader.xml");
    EXPECT_EQ(check.status, 0);
    EXPECT_THAT(check.out, testing::EndsWith("accepted (0 errors, 0 hints)\n"));
}

TEST_F(SoleTrader, IsToldOfEachMistakeAtItsField) {
    const Finished check = run("teskhost check --json $EXAMPLES/sole_trader_with_mistakes.xml");
    EXPECT_EQ(check.status, 1);

    const json report = json::parse(check.out);
    std::vector<std::vector<std::string>> findings;
    for (const json& finding : report["findings"]) {
        findings.push_back({finding["severity"], finding["key"], finding["field"]});
    }
    // The order counts too, and the single hint stands among the errors where it was found. The
    // indices name the row: Einz[2] is the second item of its group, so a finding attached to the
    // wrong row fails the test.
    const std::vector<std::vector<std::string>> expected{
        {"error", "datumFormatFalsch", "/AVEUER[1]/Bewegliche_WG[1]/Andere[1]/Einz[2]/E6007366[1]"},
        {"error", "606462", "/SZ[1]/Schuldzins_Nichtabziehbar[1]/E6012202[1]"},
        {"error", "600013", "/EUER[1]/Allg[1]/E6000023[1]"},
        {"error", "600344", "/EUER[1]/BAus[1]/Personal[1]/Sum[1]/E6001801[1]"},
        {"hint", "600031", "/EUER[1]/Allg[1]/E6000604[1]"},
        {"error", "608155", "/AVEUER[1]/Bewegliche_WG[1]/KFZ[1]/Einz[1]/E6007324[1]"},
        {"error", "608055", "/AVEUER[1]/Bewegliche_WG[1]/KFZ[1]/Sum[1]/E6007325[1]"},
    };
    // Plain vectors are compared, so a failure prints both lists with their contents.
    EXPECT_EQ(findings, expected);
}

}  // namespace
}  // namespace tesk::e2e
