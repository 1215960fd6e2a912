// Prints a submission: one PDF for each data block, rendered by the host's engine.
// Nothing outlives the call, and the records stay as they are; one thread uses the host's objects at a time.
#pragma once

#include "comp/teskquo2/processing_properties.h"
#include "form/resources.h"
#include "hostapi/plugin_context.h"
#include "hostapi/print_engine.h"

namespace vestrarules_54_0 {
class IKVValidator;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

struct PrintJob {
    plugin2::iface::IPluginContext& context;
    plugin2::iface::IProcessingData& data;
    const plugin2::iface::IDefdaten& defdaten;
    plugin2::iface::IPrintEngine& engine;
    const vestrarules_54_0::IKVValidator& validator;
    const ProcessingProperties& properties;
    tesk_e77_2025::Resource embeddedTemplate;
};

/// Stops at the first block that fails and answers the engine's code. An exception is logged and becomes
/// `TESK_GLOBAL_UNKNOWN`.
TeskErrorCode printSubmission(const PrintJob& job);

}  // namespace tesk::quo2
