// The log of one command. The plug-in explains a failure only in its log, so the error lines are also kept for the
// closing message. The output must outlive the log; one thread uses it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/output.h"
#include "hostapi/logger.h"

namespace tesk::host {

class ConsoleLog final : public plugin2::iface::IHostLogger {
public:
    using LogLevel = plugin2::iface::LogLevel;

    ConsoleLog(Output& output, LogLevel threshold) : output_(output), threshold_(threshold) {}

    void log(LogLevel level, std::string_view text) override;
    bool isEnabled(LogLevel level) const override { return level >= threshold_; }

    /// The error lines so far, for a caller who will show them.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    /// Writes the error lines that have been neither written nor taken.
    void finish();

private:
    /// A log of errors alone waits for the end, so that a failure is told once and not twice.
    bool holdsBack() const { return threshold_ == LogLevel::Error; }
    void write(LogLevel level, std::string_view text);

    Output& output_;
    LogLevel threshold_;
    std::vector<std::string> errors_;
};

}  // namespace tesk::host
