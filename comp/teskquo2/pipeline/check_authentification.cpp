/*
 * Passes a block when the configured field and the sender's authentication are both present or
 * both absent, and otherwise reports the mismatch against the block's ticket.
 */
#include "comp/teskquo2/pipeline/check_authentification.h"

#include "comp/teskquo2/quo_daten.h"
#include "util/text.h"

namespace tesk::quo2 {

TeskErrorCode CheckAuthentification::process(const IProcessingParameters& parameters, QUODaten& block,
                                             const ProcessingContext& /*context*/, IResultSink& sink) {
    using plugin2::iface::BlockError;

    const bool given = !util::utf8str::trim(block.getWert(field_)).empty();
    // A value that trims to nothing counts as not given.
    if (given == parameters.getSenderInfo().isAuthenticated()) {
        return TESK_OK;
    }
    sink.addBlockError(block.getNutzdatenTicket(),
                       given ? BlockError::FieldNeedsAuthentication : BlockError::AuthenticationNeedsField);
    return TESK_GLOBAL_PRUEF_FEHLER;
}

}  // namespace tesk::quo2
