// Reads, processes, writes and prints submissions of the annex EÜR. It keeps nothing between calls: the records belong
// to the host's data object. The host owns a service; one thread uses it at a time.
#pragma once

#include "comp/teskquo2/services/vestra_data_processing_service.h"

namespace vestrarules_54_0 {
class IKVValidator;
}  // namespace vestrarules_54_0

namespace tesk::euer_e77 {

class EUERDataProcessingService final : public quo2::VestraDataProcessingService {
public:
    /// The validator must outlive the service.
    EUERDataProcessingService(const vestrarules_54_0::IKVValidator& validator,
                              const quo2::ProcessingProperties& properties, quo2::OwnedContext context);

    TeskErrorCode read(plugin2::iface::IProcessingData& data) override;
    TeskErrorCode readAlternate(plugin2::iface::IProcessingData& data) override { return read(data); }
    TeskErrorCode write(plugin2::iface::IProcessingData& data) override;
    TeskErrorCode process(plugin2::iface::IProcessingData& data, const plugin2::iface::IDefdaten& defdaten,
                          plugin2::iface::IResultSink& sink) override;
    TeskErrorCode print(plugin2::iface::IProcessingData& data, const plugin2::iface::IDefdaten& defdaten,
                        plugin2::iface::IPrintEngine& engine) override;

private:
    const vestrarules_54_0::IKVValidator& validator_;
};

}  // namespace tesk::euer_e77
