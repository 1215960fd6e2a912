// The logger of one validation: the caller's logger, plus the lines about rules and their timing.
// It asks once whether detail is wanted, so that a line nobody reads costs one test. One thread uses it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {

class IDaten;
class IIdentifier;

class ValidationLogger final : public ILogger {
public:
    using TimeMark = std::chrono::steady_clock::time_point;

    explicit ValidationLogger(ILogger& logger)
        : logger_(logger), debugEnabled_(logger.isDebugEnabled()), traceEnabled_(logger.isTraceEnabled()) {}

    ILogger& getLogger() const { return logger_; }

    void debug(std::string_view text) override { logger_.debug(text); }
    void info(std::string_view text) override { logger_.info(text); }
    void trace(std::string_view text) override { logger_.trace(text); }
    void warn(std::string_view text) override { logger_.warn(text); }
    void error(std::string_view text) override { logger_.error(text); }
    void fatal(std::string_view text) override { logger_.fatal(text); }

    bool isDebugEnabled() const override { return debugEnabled_; }
    bool isInfoEnabled() const override { return logger_.isInfoEnabled(); }
    bool isTraceEnabled() const override { return traceEnabled_; }
    bool isWarnEnabled() const override { return logger_.isWarnEnabled(); }
    bool isErrorEnabled() const override { return logger_.isErrorEnabled(); }
    bool isFatalEnabled() const override { return logger_.isFatalEnabled(); }

    // Everything below writes only when trace output is enabled, so callers need not ask.

    void logRuleNotEvaluated(std::string_view ruleName, std::string_view reason);
    void logRuleFires(std::string_view ruleName, const IIdentifier& identifier, const IDaten& daten);
    void logRuleChecked(std::string_view ruleName) {
        if (traceEnabled_) [[unlikely]] {
            writeRuleChecked(ruleName);
        }
    }

    /// The zero time when nothing will be logged.
    TimeMark startTimer() const { return traceEnabled_ ? std::chrono::steady_clock::now() : TimeMark(); }
    void logElapsed(std::string_view text, TimeMark start) { logElapsedForIndex(text, 1, start); }
    /// The line names the index unless it is 1.
    void logElapsedForIndex(std::string_view key, std::int32_t index, TimeMark start) {
        if (traceEnabled_) [[unlikely]] {
            writeElapsed(key, index, start);
        }
    }

private:
    void writeRuleChecked(std::string_view ruleName);
    void writeElapsed(std::string_view key, std::int32_t index, TimeMark start);

    ILogger& logger_;
    bool debugEnabled_;
    bool traceEnabled_;
};

}  // namespace vestrarules_54_0
