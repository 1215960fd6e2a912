/*
 * Checks the partnership example through the shell, first as it stands and then with two names or
 * amounts changed on the way by sed. The first test judges status, verdict and the number of
 * partners written; the second reads the JSON report and compares each finding's rule with its
 * place.
 */
#include <nlohmann/json.hpp>

#include "tests/e2e/teskhost_fixture.h"

namespace tesk::e2e {
namespace {

using nlohmann::json;

using Partnership = Teskhost;

TEST_F(Partnership, IsAcceptedAndWrittenBackWithAllItsAnnexes) {
    const Finished check = run("teskhost check - <$EXAMPLES/partnership.xml");
    EXPECT_EQ(check.status, 0);
    EXPECT_THAT(check.out, testing::EndsWith("accepted (0 errors, 0 hints)\n"));

    // grep -o gives each match a line of its own, so wc counts elements and not lines of XML. The
    // pipeline's status is that of wc, so the count alone is judged.
    const Finished written = run("teskhost write $EXAMPLES/partnership.xml | grep -o '<Beteiligter>' | wc -l");
    EXPECT_EQ(written.out, "8\n");
}

TEST_F(Partnership, IsToldInWhichPartnersAnnexAnErrorLies) {
    // The second partner's SE alone gets another name, and the third partner's goodwill another write-off.
    const Finished check =
        run("sed -e 's/<E6300001>Dr. Jonas/<E6300001>Jonas/' -e 's/<E6607247>-18000/<E6607247>-17000/' "
            "$EXAMPLES/partnership.xml | teskhost check --json -");
    EXPECT_EQ(check.status, 1);

    const json report = json::parse(check.out);
    std::vector<std::pair<std::string, std::string>> findings;
    for (const json& finding : report["findings"]) {
        findings.emplace_back(finding["rule"], finding["field"]);
    }
    // The rule's path has no indices, the field's path has them: AVSE[2] and ER[2] lie with the
    // second partner, ER[3] with the third. ElementsAre also fixes order and number.
    EXPECT_THAT(findings,
                testing::ElementsAre(testing::Pair("/AVSE/Bet/AVSE_651011", "/AVSE[2]/Bet[1]/E6500001[1]"),
                                     testing::Pair("/ER/Bet/ER_661011", "/ER[2]/Bet[1]/E6600001[1]"),
                                     testing::Pair("/ER/Mehrbetrag/Immaterielle_WG/ER_669036",
                                                   "/ER[3]/Mehrbetrag[1]/Immaterielle_WG[1]/Sum[1]/E6607226[1]")));
}

}  // namespace
}  // namespace tesk::e2e
