/*
 * Log calls are sent to a recording logger with detail off and on, and the lines are compared.
 * Ordinary messages pass in both cases.
 */
#include "rulesruntime/validation_logger.h"

#include <gmock/gmock.h>

#include "rulesruntime/meta/daten_impl.h"
#include "tests/rulesruntime/recording_logger.h"

namespace vestrarules_54_0 {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

const RtExternalIdentifier kField("/SE/Beteiligter", {2, 1});

std::vector<std::string> logEverything(bool detail) {
    RecordingLogger target;
    target.detail = detail;
    ValidationLogger logger(target);
    logger.warn("plain");
    logger.logRuleChecked("R");
    logger.logRuleNotEvaluated("R", "Grund");
    logger.logRuleFires("R", kField, DatenImpl());
    logger.logElapsed("all", logger.startTimer());
    // A start 100 seconds in the past gives at least 100000000 microseconds, hence the nine digits
    // beginning with 1 in the pattern below.
    logger.logElapsedForIndex("mvk", 3, logger.startTimer() - std::chrono::seconds(100));
    return target.lines;
}

TEST(ValidationLogger, WritesRuleAndTimingLinesOnlyInDetail) {
    // The rule lines at info level are missing too, although the recorder reports info as enabled.
    EXPECT_THAT(logEverything(false), ElementsAre("warn: plain"));
    EXPECT_THAT(
        logEverything(true),
        ElementsAre("warn: plain", "trace: Regel 'R' wird geprueft.", "info: Regel <R> wird nicht ausgewertet. Grund",
                    "info: Regel 'R' feuert fuer '" + DatenImpl().getIdentifierText(kField) + "'",
                    MatchesRegex("trace: all: [0-9]+ microsec"),
                    MatchesRegex(R"(trace: mvk\(3\): 1[0-9]{8} microsec)")));
}

}  // namespace
}  // namespace vestrarules_54_0
