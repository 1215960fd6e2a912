/*
 * Has the builder create the order term for a new case, checks its length, stores it in the
 * declaration and reports it to the sink.
 */
#include "comp/teskquo2/pipeline/anreichern_erkl_ordnungsbegriff.h"

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_identifier.h"

namespace tesk::quo2 {

namespace {

// For the EÜR the sum is 4 for the tax office, 4 for the business, 2 for the year and 3 for the
// Telenummer.
constexpr std::size_t kOrdnungsbegriffLength = 13;

}  // namespace

TeskErrorCode AnreichernErklOrdnungsbegriff::process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                                                     const ProcessingContext& context, IResultSink& sink) {
    const bool isNewCase = erklaerung.getOrdNrArt() == "O";
    if (isNewCase) {
        logLine(LogLevel::Info, "Neuaufnahme einer Erklaerungssteuer");
    }
    std::string ordnungsbegriff;
    if (isNewCase && parameters.wantsErrors() && !sink.hasErrors()) {
        ordnungsbegriff = builder_->create(parameters, erklaerung, context);
        // Also catches the empty text by which a builder reports missing data; nothing has been
        // stored or reported by then.
        if (ordnungsbegriff.size() != kOrdnungsbegriffLength) {
            return fail(TESK_GLOBAL_INTERNER_FEHLER, "Ordnungsmerkmal wurde nicht generiert");
        }
        if (writeToPayload_) {
            erklaerung.addWert(QUOIdentifier::firstOccurrence("/Vorsatz/Ordnungsbegriff"), ordnungsbegriff);
        } else {
            erklaerung.setStNr(ordnungsbegriff);
        }
    }
    // Reached without a new term as well, in which case the sink receives an empty text for this
    // ticket.
    sink.setOrdnungsbegriff(ordnungsbegriff, erklaerung.getNutzdatenTicket());
    return TESK_OK;
}

}  // namespace tesk::quo2
