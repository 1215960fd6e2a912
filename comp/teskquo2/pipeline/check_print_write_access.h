// Checks, before any work is done, that the PDF files of a print request can be written. It leaves the files as they
// are. Owned by the step list of one process call; one thread uses it.
#pragma once

#include <span>
#include <string>

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class CheckPrintWriteAccess final : public IProcessingStep {
public:
    TeskErrorCode process(IProcessingData& data, const ProcessingContext& context, IResultSink& sink) override;
};

/// Whether printing will write files under the name that the parameters give.
bool isPdfOutputRequested(const IProcessingParameters& parameters);

/// Tries the file of each ticket, and stops at the first that cannot be written.
TeskErrorCode checkPdfFiles(plugin2::iface::IPluginContext& context, const IProcessingParameters& parameters,
                            std::span<const std::string> tickets);

}  // namespace tesk::quo2
