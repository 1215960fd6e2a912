// What all services share: each owns the context that the host created it with, from the start of its construction.
// The host owns a service; one thread uses it at a time.
#pragma once

#include <memory>
#include <utility>

#include "hostapi/services.h"

namespace tesk::quo2 {

using OwnedContext = std::unique_ptr<plugin2::iface::IPluginContext>;

template <typename Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(OwnedContext context) : context_(std::move(context)) {}

    plugin2::iface::IPluginContext& getContext() const final { return *context_; }

private:
    OwnedContext context_;
};

}  // namespace tesk::quo2
