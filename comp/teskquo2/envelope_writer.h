// Writes the records of a submission back as the `Nutzdatenblock` elements that make up the envelope's `DatenTeil`.
// The records are only read, and writes share nothing, so threads may write at once.
#pragma once

#include <string>
#include <string_view>

#include "hostapi/nutzdaten.h"
#include "hostapi/plugin_context.h"
#include "hostapi/processing_data.h"
#include "util/error_code.h"

namespace vestrarules_54_0 {
class IXMLWriter;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

constexpr std::string_view getVestraNamespace() {
    return plugin2::iface::kEnvelopeNamespace;
}

/// Replaces `output`, which is of no use after a failure. A failure is logged; a null `writer` or `nutzdaten` is one.
TeskErrorCode writeNutzdaten(plugin2::iface::IPluginContext& context, const vestrarules_54_0::IXMLWriter* writer,
                             const plugin2::iface::INutzdaten* nutzdaten, std::string& output);

}  // namespace tesk::quo2
