// The host's renderer of PDF documents, to which the plug-in hands one data block after the other.
// The host owns it; one thread uses it at a time.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "hostapi/print/object_factory.h"
#include "hostapi/print/print_daten.h"
#include "hostapi/processing_data.h"
#include "util/error_code.h"

namespace tesk::plugin2::iface {

/// The rows of the plug-in's settings table.
using PrintProperties = std::span<const std::pair<std::string, std::string>>;

class IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Renders one block into the PDF that `daten` names, and keeps no argument beyond the call. In this order, it
    ///  1. sets the global variables: the template's, with "${wert}" left in them, and its own (variable_names.h);
    ///  2. runs the template's fixation and makes what that exports global;
    ///  3. walks the template's form over the values that exist, telling the attendants and asking the conditions.
    virtual TeskErrorCode createPdf(IProcessingData& data, IPrintDaten& daten, const print2::ObjectFactory& factory,
                                    PrintProperties properties, std::string_view templateText, bool severalBlocks) = 0;
};

}  // namespace tesk::plugin2::iface
