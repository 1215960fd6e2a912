/*
 * Passes the rule runtime's log lines to the host's log and maps its six levels onto the host's.
 * The methods write without asking the `is...Enabled` questions, which are there for the caller.
 */
#include "comp/teskquo2/quo_logger_adapter.h"

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/host_settings.h"

namespace tesk::quo2 {

namespace {

void write(LogLevel level, std::string_view text) {
    logLine(level, "QUO  ", text);
}

}  // namespace

QuoLoggerAdapter::QuoLoggerAdapter(plugin2::iface::IPluginContext& context)
    : einstellungen_(getHostSettings(context)) {}

void QuoLoggerAdapter::debug(std::string_view text) {
    write(LogLevel::Debug, text);
}

// Goes out at the host's debug level, which is why `isInfoEnabled` asks about that level.
void QuoLoggerAdapter::info(std::string_view text) {
    write(LogLevel::Debug, text);
}

void QuoLoggerAdapter::trace(std::string_view text) {
    write(LogLevel::Trace, text);
}

void QuoLoggerAdapter::warn(std::string_view text) {
    write(LogLevel::Warning, text);
}

void QuoLoggerAdapter::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void QuoLoggerAdapter::fatal(std::string_view text) {
    write(LogLevel::Error, text);
}

bool QuoLoggerAdapter::isInfoEnabled() const {
    return isLogEnabled(LogLevel::Debug);
}

// Without host settings, or without a value for this one, detail is off.
bool QuoLoggerAdapter::isTraceEnabled() const {
    return einstellungen_ != nullptr && einstellungen_->getBool(kSettingLogDetail).value_or(false);
}

}  // namespace tesk::quo2
