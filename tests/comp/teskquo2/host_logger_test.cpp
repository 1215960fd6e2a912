/*
 * Compares what logLine, ScopedTrace and QuoLoggerAdapter write with the "level text" entries that
 * the host of the fixture records.
 */
#include "comp/teskquo2/host_logger.h"

#include "comp/teskquo2/quo_logger_adapter.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2::test {
namespace {

using HostLogTest = StepTest;

TEST_F(HostLogTest, JoinsTextsAndNumbersAtTheLevelsThatTheHostWants) {
    host.logLevel = LogLevel::Info;
    logLine(LogLevel::Debug, "unwanted");
    logLine(LogLevel::Info, "a", std::string("b"), 'c', -12, std::size_t{3});
    EXPECT_THAT(host.lines, ElementsAre("2 abc-123"));
}

TEST(HostLogWithoutLogger, DropsEveryLine) {
    // Without the fixture no host is set, so the creator of the logger returns null and the lines
    // go nowhere.
    const ScopedTrace trace(LogLevel::Error, "read");
    logLine(LogLevel::Error, "lost");
    EXPECT_FALSE(isLogEnabled(LogLevel::Error));
}

TEST_F(HostLogTest, TraceEnclosesTheOperation) {
    {
        // The inner scope has to end before the comparison, because the closing line is written
        // when the trace is destroyed.
        const ScopedTrace trace(LogLevel::Info, "read");
        logLine(LogLevel::Error, "inside");
    }
    EXPECT_THAT(host.lines, ElementsAre("2 {{ >>read<<", "4 inside", "2 }} >>read<<"));
}

TEST_F(HostLogTest, AdapterPrefixesTheLinesOfTheRuntimeAndMapsItsLevels) {
    QuoLoggerAdapter adapter(host);
    adapter.trace("t");
    adapter.debug("d");
    adapter.info("i");
    adapter.warn("w");
    adapter.error("e");
    adapter.fatal("f");
    // An info of the adapter arrives as level 1, below the host's own Info, which is 2; fatal
    // shares level 4 with error.
    EXPECT_THAT(host.lines, ElementsAre("0 QUO  t", "1 QUO  d", "1 QUO  i", "3 QUO  w", "4 QUO  e", "4 QUO  f"));

    // The setting log.detail decides here, not the level of the host, which is Trace and would
    // admit both.
    EXPECT_FALSE(adapter.isTraceEnabled() || adapter.isDebugEnabled());
    host.settings["log.detail"] = "true";
    EXPECT_TRUE(adapter.isTraceEnabled() && adapter.isDebugEnabled());
}

}  // namespace
}  // namespace tesk::quo2::test
