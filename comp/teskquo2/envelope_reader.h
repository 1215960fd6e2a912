// Turns the transfer envelope into records: one declaration for each data block, with its header and its payload.
// The text is viewed, never copied, and not validated against the schema. Threads may read at once.
#pragma once

#include "hostapi/plugin_context.h"
#include "hostapi/processing_data.h"
#include "util/error_code.h"

namespace vestrarules_54_0 {
class IXMLReader;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

/// On success `data` has a new list of at least one block; a failure is logged. `reader` may be null, which is a
/// failure.
TeskErrorCode readNutzdaten(plugin2::iface::IPluginContext& context, plugin2::iface::IProcessingData& data,
                            const vestrarules_54_0::IXMLReader* reader);

}  // namespace tesk::quo2
