// What the stand-in offers through `getFactoryFuncById`: settings, files and a log. It shows no progress and can judge
// neither keys nor manufacturers. Settings belong to a service and the log to a thread, so threads share nothing.
#pragma once

#include <utility>

#include "host/settings.h"
#include "hostapi/logger.h"
#include "hostapi/plugin_context.h"

namespace tesk::host {

class HostContext final : public plugin2::iface::IPluginContext {
public:
    explicit HostContext(Settings settings);

    Settings& getSettings() { return settings_; }

private:
    Settings settings_;
};

/// Makes `logger` the host's log on this thread for as long as the scope lives. Outside any scope there is no log.
class LogScope {
public:
    explicit LogScope(plugin2::iface::IHostLogger& logger);
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
    ~LogScope();

private:
    plugin2::iface::IHostLogger* outer_;
};

/// The host's log on this thread; null outside any scope.
plugin2::iface::IHostLogger* currentLog();

}  // namespace tesk::host
