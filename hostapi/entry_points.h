// The functions that a host finds in a plug-in. Only the initialise export is known by name: it registers the others.
// Any thread may call them. The raw pointers that cross this boundary pass ownership.
#pragma once

#include "hostapi/plugin_context.h"
#include "hostapi/plugin_host.h"

namespace tesk::plugin2::iface {

inline constexpr const char* kInitializeExport = "tesk_plugin2_initialize";
using InitializeFunction = bool(IPluginHost* host);

/// The service takes over the context, even if its construction fails; the host owns the service.
template <typename Service>
using ServiceFactory = Service*(IPluginContext* context);

}  // namespace tesk::plugin2::iface
