// A logger that wants nothing and writes nothing.
// It has no state, so threads may share it.
#pragma once

#include <string_view>

#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {

class LoggerImpl final : public ILogger {
public:
    void debug(std::string_view /*text*/) override {}
    void info(std::string_view /*text*/) override {}
    void trace(std::string_view /*text*/) override {}
    void warn(std::string_view /*text*/) override {}
    void error(std::string_view /*text*/) override {}
    void fatal(std::string_view /*text*/) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace vestrarules_54_0
