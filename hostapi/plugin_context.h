// The host's own state for one service. The plug-in only passes it back, to the creators of host components.
// A service owns the context that it was created with; one thread uses it at a time.
#pragma once

namespace tesk::plugin2::iface {

class IPluginContext {
public:
    virtual ~IPluginContext() = default;
};

}  // namespace tesk::plugin2::iface
