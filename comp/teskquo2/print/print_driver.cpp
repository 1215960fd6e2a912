/*
 * Runs a print job from the template lookup to the last block's PDF. The template text is fetched
 * once and shared by the blocks, which are rendered one after another in list order. Results
 * travel as error codes, and exceptions are turned into codes at two levels: around each block and
 * around the whole job.
 */
#include "comp/teskquo2/print/print_driver.h"

#include <exception>
#include <optional>
#include <string>

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/print/page_description.h"
#include "comp/teskquo2/print/pdf_file_name.h"
#include "comp/teskquo2/print/print_classes.h"
#include "comp/teskquo2/print/print_daten.h"
#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "rulesruntime/kv_validator.h"

namespace tesk::quo2 {

namespace {

template <typename Operation>
TeskErrorCode guarded(const Operation& operation) {
    // The operation's own code passes through unchanged; only a `std::exception` is replaced by
    // the general code.
    try {
        return operation();
    } catch (const std::exception& error) {
        return fail(TESK_GLOBAL_UNKNOWN, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
    }
}

TeskErrorCode createPdf(const PrintJob& job, const print2::ObjectFactory& factory, std::string_view templateText,
                        const QUONutzdatenListe& blocks, std::uint32_t index) {
    const QUODaten& block = blocks.at(index);
    const plugin2::iface::IProcessingParameters& parameters = job.data.getParameters();
    // The file name and the engine both receive this flag, so they agree on whether the block is
    // one of several.
    const bool severalBlocks = blocks.size() > 1;
    PrintDaten daten(block, static_cast<std::int32_t>(index), static_cast<std::int32_t>(blocks.size()),
                     job.validator.getMetaDatenartVZApp(), parameters,
                     makePdfFileName(parameters.getPrintFileName(), block.getNutzdatenTicket(),
                                     parameters.getFileNameFlag(), severalBlocks),
                     job.defdaten);

    logLine(LogLevel::Debug, "Beginn PDF-Erstellung des ", index, "-ten Nutzdatenblocks");
    const TeskErrorCode code = job.engine.createPdf(
        job.data, daten, factory, {job.properties.begin(), job.properties.end()}, templateText, severalBlocks);
    if (code != TESK_OK) {
        return fail(code, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", util::errorCodeName(code));
    }
    logLine(LogLevel::Debug, "Beende PDF-Erstellung des ", index, "-ten Nutzdatenblocks: Keine Fehler");
    return TESK_OK;
}

TeskErrorCode createPdfs(const PrintJob& job, const print2::ObjectFactory& factory, std::string_view templateText) {
    // The cast gives null both for absent data and for data of another type, so both end in the
    // same error. An empty list is no error: the loop does not run and the answer is `TESK_OK`.
    const auto* const blocks = dynamic_cast<const QUONutzdatenListe*>(job.data.getNutzdaten());
    if (blocks == nullptr) {
        return fail(TESK_GLOBAL_UNKNOWN, "Keine Nutzdaten vorhanden");
    }
    logLine(LogLevel::Info, "Beginne PDF-Erstellung von ", blocks->size(), " Nutzdatenbloecken");
    TeskErrorCode code = TESK_OK;
    for (std::uint32_t index = 0; index < blocks->size() && code == TESK_OK; ++index) {
        // The inner guard turns a block's exception into a code, so the loop ends normally and the
        // closing log line is still written. With three blocks and a failure at index 1, block 0
        // has been rendered and index 2 is never tried.
        code = guarded([&] { return createPdf(job, factory, templateText, *blocks, index); });
    }
    logLine(LogLevel::Info, "Beende PDF-Erstellung: ", code == TESK_OK ? "Keine Fehler" : "Fehler sind aufgetreten");
    return code;
}

}  // namespace

TeskErrorCode printSubmission(const PrintJob& job) {
    return guarded([&job] {
        // Holds the text for the whole run, since the functions below receive only a view of it.
        const std::optional<std::string> templateText =
            PrintUtils::getPageDescription(job.context, job.embeddedTemplate);
        if (!templateText) {
            return TESK_PRINT_DRUCKVORLAGE_NICHT_GEFUNDEN;
        }
        return createPdfs(job, makePrintClassFactory(), *templateText);
    });
}

}  // namespace tesk::quo2
