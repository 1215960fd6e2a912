// The texts that the plug-in carries for its form, compressed when it is built.
// Constant data that lives as long as the library; threads may share it.
#pragma once

#include <cstddef>
#include <span>

namespace tesk_e77_2025 {

struct Resource {
    /// A stream in zlib format (RFC 1950).
    std::span<const unsigned char> compressed;
    std::size_t inflatedSize = 0;
};

/// "vestra11_E77_2025_extern.xsd": the envelope. It includes the host's two base schemas and the payload schema.
Resource envelopeSchema();
/// "E77-2025-Nutzdaten.xsd": ties the envelope's payload element to the form.
Resource payloadSchema();
/// "E77-2025.xsd": the form itself.
Resource formSchema();
/// The print template: layouts, notes and the run of the form, for the host's print engine.
Resource printTemplate();

}  // namespace tesk_e77_2025
