// The host's log, which takes one line of text at a time.
// The host owns the logger; the plug-in calls it on the thread on which it was itself called.
#pragma once

#include <cstdint>
#include <string_view>

namespace tesk::plugin2::iface {

enum class LogLevel : std::int32_t { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

class IHostLogger {
public:
    virtual ~IHostLogger() = default;

    virtual void log(LogLevel level, std::string_view text) = 0;
    virtual bool isEnabled(LogLevel level) const = 0;
};

}  // namespace tesk::plugin2::iface
