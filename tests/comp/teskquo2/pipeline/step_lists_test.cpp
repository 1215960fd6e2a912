/*
 * Tests how steps are chained: a list runs several steps on one block, a loop runs one step on
 * each submitted block, and an adapter lets a step for declarations run where any block may come.
 * Each level merges the codes below it with combineResult(). The step Answering gives a chosen
 * code and leaves a log line, so host.lines shows which steps and blocks were reached.
 */
#include "comp/teskquo2/pipeline/step_lists.h"

#include "comp/teskquo2/pipeline/check_rueckuebermittlung.h"
#include "comp/teskquo2/pipeline/erkl_processing_step_adapter.h"
#include "comp/teskquo2/pipeline/loop_nutzdaten.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2::test {
namespace {

using StepListsTest = StepTest;

constexpr TeskErrorCode kErrors = TESK_GLOBAL_PRUEF_FEHLER;
constexpr TeskErrorCode kHints = TESK_GLOBAL_HINWEISE;
constexpr TeskErrorCode kFailure = TESK_IO_PARSE_FEHLER;

/// Logs the ticket of each block, and answers its code for the ticket "T".
class Answering : public INutzdatenProcessingStep {
public:
    explicit Answering(TeskErrorCode code) : code_(code) {}

    TeskErrorCode process(const IProcessingParameters& /*parameters*/, QUODaten& block,
                          const ProcessingContext& /*context*/, IResultSink& /*sink*/) override {
        // This comes out as "2 T" in the log, once for each call.
        logLine(LogLevel::Info, block.getNutzdatenTicket());
        // Only the block "T" gets the chosen code, so a test can place a failure or finding at one
        // spot among several blocks.
        return block.getNutzdatenTicket() == "T" ? code_ : TESK_OK;
    }

private:
    TeskErrorCode code_;
};

TEST(CombineResult, KeepsTheHeavierCodeAndTheFirstFailure) {
    // The position in this list is the weight. Both argument orders are tried, so the heavier code
    // must win whether it comes first or second.
    const std::vector byWeight = {TESK_OK, kHints, kErrors, kFailure};
    for (std::size_t a = 0; a < byWeight.size(); ++a) {
        for (std::size_t b = 0; b < byWeight.size(); ++b) {
            EXPECT_EQ(combineResult(byWeight[a], byWeight[b]), byWeight[std::max(a, b)]);
        }
    }
    // Two failures weigh the same, and the earlier one stays.
    EXPECT_EQ(combineResult(kFailure, TESK_GLOBAL_UNKNOWN), kFailure);
}

TEST_F(StepListsTest, ListGoesOnAfterFindingsAndStopsAtAFailure) {
    NutzdatenProcessingSteps steps("Liste");
    for (const TeskErrorCode code : {kErrors, kHints, kFailure, TESK_OK}) {
        steps.add(std::make_unique<Answering>(code));
    }
    EXPECT_EQ(run(steps), kFailure);
    // Three "T" lines for four steps: errors and hints let the list go on, the failure in third
    // place keeps the fourth step from running. The closing line is logged all the same.
    EXPECT_THAT(host.lines, ElementsAre("1 Beginne Verarbeitung von Liste", "2 T", "2 T", "2 T",
                                        "1 Beende Verarbeitung von Liste"));
}

TEST_F(StepListsTest, LoopStopsAtTheFailingBlockAndStillReportsItsEnd) {
    LoopNutzdaten loop(std::make_unique<Answering>(kFailure));
    // No blocks have been submitted yet, so the loop finds nothing to walk over and reports an
    // illegal state.
    EXPECT_EQ(run(loop), TESK_GLOBAL_ILLEGAL_STATE);
    EXPECT_THAT(host.lines, ElementsAre("4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"));

    forgetReports();
    submit({"A", "T", "B"});
    EXPECT_EQ(run(loop), kFailure);
    EXPECT_THAT(host.lines, ElementsAre("2 A", "2 T"));
    // "T" is the second of three blocks. Progress stands at 1/3 when it fails and then jumps to
    // 3/3 without 2/3, so that the display still reaches its end.
    EXPECT_THAT(host.progress, ElementsAre("30 0/3", "30 1/3", "30 3/3"));
}

TEST_F(StepListsTest, LoopKeepsFindingsOfEarlierBlocksAndNeedsNoProgressComponent) {
    host.missingComponents = {ComponentId::Progress};
    submit({"T", "A"});
    LoopNutzdaten loop(std::make_unique<Answering>(kHints));
    // The hint from "T" outlives the TESK_OK from "A". The absent progress component neither stops
    // the loop nor adds a log line.
    EXPECT_EQ(run(loop), kHints);
    EXPECT_THAT(host.lines, ElementsAre("2 T", "2 A"));
}

TEST_F(StepListsTest, AdapterRejectsABlockThatIsNoDeclaration) {
    ErklProcessingStepAdapter adapter(std::make_unique<CheckRueckuebermittlungE>());
    EXPECT_EQ(run(adapter), TESK_OK);
    QUODaten plain;
    // Called directly because the block here is a plain QUODaten instead of the fixture's, which
    // the adapter accepts.
    EXPECT_EQ(adapter.process(parameters, plain, context, sink), TESK_GLOBAL_ILLEGAL_STATE);
}

}  // namespace
}  // namespace tesk::quo2::test
