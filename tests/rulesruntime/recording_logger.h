// A logger for tests that keeps every line, prefixed by its level.
// A test owns it and uses it from one thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {

struct RecordingLogger final : ILogger {
    /// Whether debug and trace lines are wanted.
    bool detail = false;
    std::vector<std::string> lines;

    void debug(std::string_view text) override { record("debug: ", text); }
    void info(std::string_view text) override { record("info: ", text); }
    void trace(std::string_view text) override { record("trace: ", text); }
    void warn(std::string_view text) override { record("warn: ", text); }
    void error(std::string_view text) override { record("error: ", text); }
    void fatal(std::string_view text) override { record("fatal: ", text); }

    bool isDebugEnabled() const override { return detail; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return detail; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    void record(std::string level, std::string_view text) { lines.push_back(level.append(text)); }
};

}  // namespace vestrarules_54_0
