// What every step of one process call may ask of the host besides the submission itself.
// It lives on the stack of that call and owns nothing; one thread uses it.
#pragma once

#include "hostapi/defdaten.h"
#include "hostapi/plugin_context.h"

namespace tesk::quo2 {

class ProcessingContext {
public:
    ProcessingContext(plugin2::iface::IPluginContext& context, const plugin2::iface::IDefdaten& defdaten)
        : context_(context), defdaten_(defdaten) {}

    plugin2::iface::IPluginContext& getContext() const { return context_; }
    const plugin2::iface::IDefdaten& getDefdaten() const { return defdaten_; }

private:
    plugin2::iface::IPluginContext& context_;
    const plugin2::iface::IDefdaten& defdaten_;
};

}  // namespace tesk::quo2
