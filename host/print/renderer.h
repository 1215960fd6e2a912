// Walks the run of a template over the values of one block, telling the attendants and having the layouts drawn.
// It keeps nothing between calls; one thread uses the arguments.
#pragma once

#include <string>

#include "host/print/page_template.h"
#include "hostapi/print/print_daten.h"

namespace tesk::host {

/// The bytes of the PDF file. Throws `TeskException`, also in place of the `PrintException` of a print class.
std::string render(const PageTemplate& page, plugin2::iface::IPrintDaten& daten);

}  // namespace tesk::host
