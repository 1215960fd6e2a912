// The plug-in's way to the host's log: single lines, and a pair of lines around an operation.
// The host owns the logger and may have none, in which case every line is dropped. Any thread may log.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "hostapi/logger.h"

namespace tesk::quo2 {

using plugin2::iface::LogLevel;

/// Null if the host has no logger.
plugin2::iface::IHostLogger* getHostLogger();

bool isLogEnabled(LogLevel level);

/// Logs texts and whole numbers, joined into one line. The line is built only if the host wants the level.
template <typename... Pieces>
void logLine(LogLevel level, const Pieces&... pieces) {
    plugin2::iface::IHostLogger* const logger = getHostLogger();
    if (logger == nullptr || !logger->isEnabled(level)) {
        return;
    }
    std::string line;
    const auto append = [&line]<typename Piece>(const Piece& piece) {
        if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
            line += std::to_string(piece);
        } else {
            line += piece;
        }
    };
    (append(pieces), ...);
    logger->log(level, line);
}

/// Marks where an operation begins and where it ends, be it by an exception.
class ScopedTrace {
public:
    ScopedTrace(LogLevel level, std::string_view name);
    ScopedTrace(const ScopedTrace&) = delete;
    ScopedTrace& operator=(const ScopedTrace&) = delete;
    ~ScopedTrace();

private:
    void mark(std::string_view braces) const;

    plugin2::iface::IHostLogger* logger_;
    LogLevel level_;
    std::string name_;
};

}  // namespace tesk::quo2
