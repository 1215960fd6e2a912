/*
 * Finds the host's logger and writes the paired trace lines through it.
 */
#include "comp/teskquo2/host_logger.h"

#include "hostapi/components.h"

namespace tesk::quo2 {

plugin2::iface::IHostLogger* getHostLogger() {
    // The lookup runs once, and a failed one is remembered too; the logger itself is requested on
    // every call.
    static const plugin2::iface::LoggerCreator create = plugin2::iface::findLoggerCreator();
    return create != nullptr ? create() : nullptr;
}

bool isLogEnabled(LogLevel level) {
    const plugin2::iface::IHostLogger* const logger = getHostLogger();
    return logger != nullptr && logger->isEnabled(level);
}

ScopedTrace::ScopedTrace(LogLevel level, std::string_view name) : logger_(getHostLogger()), level_(level), name_(name) {
    mark("{{");
}

ScopedTrace::~ScopedTrace() {
    // Destructors are noexcept by default, so an exception that left this one would end the
    // process.
    try {
        mark("}}");
    } catch (...) {  // NOLINT(bugprone-empty-catch): a log that fails has nowhere to say so
    }
}

void ScopedTrace::mark(std::string_view braces) const {
    if (logger_ != nullptr && logger_->isEnabled(level_)) {
        logger_->log(level_, std::string(braces) + " >>" + name_ + "<<");
    }
}

}  // namespace tesk::quo2
