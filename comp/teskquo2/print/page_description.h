// Supplies the print template: the one that the host's settings name, or else the plug-in's own.
// Nothing is kept between calls; any thread may call it.
#pragma once

#include <string>

#include "form/resources.h"
#include "hostapi/plugin_context.h"

namespace tesk::quo2 {

struct PrintUtils {
    /// A setting that is neither XML nor the path of a readable file is handed on as it is, for the engine to refuse.
    /// Throws `TeskException` for a path that may not be examined.
    static std::string getPageDescription(plugin2::iface::IPluginContext& context, tesk_e77_2025::Resource embedded);
};

}  // namespace tesk::quo2
