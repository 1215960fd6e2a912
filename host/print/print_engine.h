// The stand-in's print engine. It keeps its documents in memory, so that no file is touched before printing has
// succeeded as a whole. It serves one print call on one thread, and the log must outlive it.
#pragma once

#include <string>
#include <vector>

#include "hostapi/logger.h"
#include "hostapi/print_engine.h"

namespace tesk::host {

struct PdfDocument {
    std::string fileName;
    std::string content;
};

class PrintEngine final : public plugin2::iface::IPrintEngine {
public:
    explicit PrintEngine(plugin2::iface::IHostLogger& log) : log_(log) {}

    /// Logs why it fails.
    TeskErrorCode createPdf(plugin2::iface::IProcessingData& data, plugin2::iface::IPrintDaten& daten,
                            const print2::ObjectFactory& factory, plugin2::iface::PrintProperties properties,
                            std::string_view templateText, bool severalBlocks) override;

    const std::vector<PdfDocument>& getDocuments() const { return documents_; }

private:
    plugin2::iface::IHostLogger& log_;
    std::vector<PdfDocument> documents_;
};

}  // namespace tesk::host
