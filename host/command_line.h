// What the user asks of teskhost, as its arguments say it.
// A plain value.
#pragma once

#include <span>
#include <string>

#include "host/parameters.h"
#include "host/settings.h"
#include "hostapi/logger.h"

namespace tesk::host {

enum class Action { Check, Write, Print, Schema, Info, Help };

constexpr bool takesSubmission(Action action) {
    return action == Action::Check || action == Action::Write || action == Action::Print;
}

struct Command {
    Action action = Action::Help;
    /// The submission's file, or the directory for the schemas.
    std::string path;
    /// Empty for the plug-in that belongs to this program.
    std::string pluginPath;
    bool json = false;
    bool force = false;
    plugin2::iface::LogLevel logLevel = plugin2::iface::LogLevel::Error;
    Settings settings;
    SubmissionOptions submission;

    std::string helpText;
    /// What is wrong with the arguments. The action and `json` are still set as far as they were understood.
    std::string usageError;
};

/// `arguments` begins with the program's name.
Command parseCommandLine(std::span<const char* const> arguments);

}  // namespace tesk::host
