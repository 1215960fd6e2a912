// What the plug-in says of its data type when it registers a service with the host.
// A pure function that builds neither rules nor meta data; any thread may call it.
#pragma once

#include "hostapi/plugin_host.h"

namespace vestrarules_54_0 {
class IKVValidator;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

plugin2::iface::PluginInformation buildPluginInformation(const vestrarules_54_0::IKVValidator& validator);

}  // namespace tesk::quo2
