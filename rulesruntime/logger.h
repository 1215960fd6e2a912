// Where the rule runtime writes its log lines. Callers ask whether a level is wanted before they build a text.
// The caller of the runtime owns the logger; one thread uses it at a time.
#pragma once

#include <string_view>

namespace vestrarules_54_0 {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(std::string_view text) = 0;
    virtual void info(std::string_view text) = 0;
    virtual void trace(std::string_view text) = 0;
    virtual void warn(std::string_view text) = 0;
    virtual void error(std::string_view text) = 0;
    virtual void fatal(std::string_view text) = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

}  // namespace vestrarules_54_0
