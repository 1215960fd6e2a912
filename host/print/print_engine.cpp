/*
 * Reads the template, renders the data and keeps the PDF in memory; a `TeskException` is logged
 * and becomes the returned code, with no document added, while other exceptions pass on to the
 * caller.
 */
#include "host/print/print_engine.h"

#include "host/print/renderer.h"
#include "util/tesk_exception.h"

namespace tesk::host {

using namespace plugin2::iface;

TeskErrorCode PrintEngine::createPdf(IProcessingData& /*data*/, IPrintDaten& daten,
                                     const print2::ObjectFactory& factory, PrintProperties /*properties*/,
                                     std::string_view templateText, bool /*severalBlocks*/) {
    try {
        documents_.push_back({daten.getFileName(), render(PageTemplate::read(templateText, factory), daten)});
        return TESK_OK;
    } catch (const exception::TeskException& error) {
        log_.log(LogLevel::Error, error.getMessage());
        return error.getErrorCode();
    }
}

}  // namespace tesk::host
