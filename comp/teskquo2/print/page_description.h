// Supplies the print template: the one that the host's settings name, or else the plug-in's own.
// Nothing is kept between calls; any thread may call it.
#pragma once

#include <optional>
#include <string>

#include "form/resources.h"
#include "hostapi/plugin_context.h"

namespace tesk::quo2 {

struct PrintUtils {
    /// Null, after an error line that names it, for a setting that is neither XML nor the path of a readable regular
    /// file: printing with any other template than the one asked for would mislead. An empty setting asks for the
    /// plug-in's own. Throws `TeskException` for a path that may not be examined.
    static std::optional<std::string> getPageDescription(plugin2::iface::IPluginContext& context,
                                                         tesk_e77_2025::Resource embedded);
};

}  // namespace tesk::quo2
