// The optional components of the host that the plug-in uses. Each is null if the host does not offer it.
// The caller owns the component and keeps it no longer than the call of the host in which it was made.
#pragma once

#include <memory>

#include "hostapi/components.h"

namespace tesk::quo2 {

inline std::unique_ptr<plugin2::iface::IProgress> createProgress(plugin2::iface::IPluginContext& context) {
    return plugin2::iface::createComponent<plugin2::iface::IProgress>(context);
}

inline std::unique_ptr<plugin2::iface::IHersteller> createHersteller(plugin2::iface::IPluginContext& context) {
    return plugin2::iface::createComponent<plugin2::iface::IHersteller>(context);
}

inline std::unique_ptr<plugin2::iface::ISchluesselPruefer> createSchluesselPruefer(
    plugin2::iface::IPluginContext& context) {
    return plugin2::iface::createComponent<plugin2::iface::ISchluesselPruefer>(context);
}

}  // namespace tesk::quo2
