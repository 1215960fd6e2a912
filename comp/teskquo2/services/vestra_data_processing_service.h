// The base of a data type's data-processing service, which keeps the settings table for its checks and its printing.
// The host owns a service; one thread uses it at a time.
#pragma once

#include <utility>

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/processing_properties.h"
#include "comp/teskquo2/services/base_plugin_service.h"

namespace tesk::quo2 {

class VestraDataProcessingService : public BasePluginService<plugin2::iface::IVestraDataProcessingService> {
public:
    VestraDataProcessingService(const ProcessingProperties& properties, OwnedContext context)
        : BasePluginService(std::move(context)), info_(properties) {
        logLine(LogLevel::Debug, "VestraDataProcessingService instanziiert");
    }

    const DataProcessingInfo& getDataProcessingInfo() const { return info_; }

private:
    DataProcessingInfo info_;
};

}  // namespace tesk::quo2
