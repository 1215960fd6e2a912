// Carries out one command of teskhost, from loading the plug-in to the closing message.
// It writes to the standard streams and initialises Xerces-C, so one thread calls it.
#pragma once

#include "host/command_line.h"
#include "host/outcome.h"

namespace tesk::host {

/// Whatever fails, an exception out of the plug-in included, ends as `ExitStatus::Failed` and a message.
ExitStatus runCommand(const Command& command);

}  // namespace tesk::host
