/*
 * Narrows a general data block to a declaration and passes it to the wrapped step, whose code it
 * returns as it is. A block of another type ends in an illegal-state failure, and the wrapped step
 * is not run.
 */
#include "comp/teskquo2/pipeline/erkl_processing_step_adapter.h"

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/quo_erkl_daten.h"

namespace tesk::quo2 {

TeskErrorCode ErklProcessingStepAdapter::process(const IProcessingParameters& parameters, QUODaten& block,
                                                 const ProcessingContext& context, IResultSink& sink) {
    auto* const erklaerung = dynamic_cast<QUOErklDaten*>(&block);
    if (erklaerung == nullptr) {
        return fail(TESK_GLOBAL_ILLEGAL_STATE,
                    "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
    }
    return step_->process(parameters, *erklaerung, context, sink);
}

}  // namespace tesk::quo2
