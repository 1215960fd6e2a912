/*
 * Writes enabled log lines at once and flushes them, except that a log of errors alone keeps them
 * until `finish`.
 */
#include "host/console_log.h"

#include <array>

namespace tesk::host {

void ConsoleLog::log(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) {
        errors_.emplace_back(text);
    }
    if (isEnabled(level) && !holdsBack()) {
        write(level, text);
        output_.flush();
    }
}

void ConsoleLog::finish() {
    if (holdsBack()) {
        for (const std::string& text : takeErrors()) {
            write(LogLevel::Error, text);
        }
    }
}

void ConsoleLog::write(LogLevel level, std::string_view text) {
    // The level's numeric value is the index, so the order must follow the enum; `at` throws
    // beyond the last name.
    constexpr std::array kLevelNames{"trace", "debug", "info", "warning", "error"};
    output_.write("[", kLevelNames.at(static_cast<std::size_t>(level)), "] ");
    output_.writePrintable(text);
    output_.write("\n");
}

}  // namespace tesk::host
