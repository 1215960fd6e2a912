// Describes a plug-in for people: its versions, its services and its processing information.
// It shares nothing, so any thread may call it.
#pragma once

#include "host/output.h"
#include "host/plugin.h"

namespace tesk::host {

void describePlugin(const Plugin& plugin, Output& output);

}  // namespace tesk::host
