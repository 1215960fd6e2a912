// The rule runtime's logger on top of the host's: every line gets the prefix "QUO  ".
// It lives on the stack of one call of the host; one thread uses it.
#pragma once

#include <string_view>

#include "rulesruntime/logger.h"

namespace tesk::plugin2::iface {
class IEinstellungen;
class IPluginContext;
}  // namespace tesk::plugin2::iface

namespace tesk::quo2 {

class QuoLoggerAdapter final : public vestrarules_54_0::ILogger {
public:
    explicit QuoLoggerAdapter(plugin2::iface::IPluginContext& context);

    void debug(std::string_view text) override;
    void info(std::string_view text) override;
    void trace(std::string_view text) override;
    void warn(std::string_view text) override;
    void error(std::string_view text) override;
    void fatal(std::string_view text) override;

    bool isDebugEnabled() const override { return isTraceEnabled(); }
    /// Whether the host would write the line.
    bool isInfoEnabled() const override;
    /// The host setting "log.detail", read anew on every question.
    bool isTraceEnabled() const override;
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    plugin2::iface::IEinstellungen* einstellungen_;
};

}  // namespace tesk::quo2
