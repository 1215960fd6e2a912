/*
 * Finds the list of data blocks in the submission and runs the wrapped step on them in order,
 * folding the codes into one result. A submission without a list is an illegal state, while an
 * empty list succeeds.
 */
#include "comp/teskquo2/pipeline/loop_nutzdaten.h"

#include "comp/teskquo2/block_progress.h"
#include "comp/teskquo2/pipeline/result_codes.h"
#include "comp/teskquo2/pipeline/submission.h"

namespace tesk::quo2 {

TeskErrorCode LoopNutzdaten::process(IProcessingData& data, const ProcessingContext& context, IResultSink& sink) {
    QUONutzdatenListe* const liste = findNutzdatenListe(data);
    if (liste == nullptr) {
        return TESK_GLOBAL_ILLEGAL_STATE;
    }

    BlockProgress progress(context.getContext(), plugin2::iface::ProgressPhase::Processing, liste->size());
    TeskErrorCode result = TESK_OK;
    for (std::uint32_t i = 0; i < liste->size() && mayContinue(result); ++i) {
        progress.report(i);
        result = combineResult(result, step_->process(data.getParameters(), liste->at(i), context, sink));
    }
    // Reached after an early stop as well, so the progress is closed in either case.
    progress.finish();
    return result;
}

}  // namespace tesk::quo2
