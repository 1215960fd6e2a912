/*
 * Compares the number of data blocks with the maximum of the data type; the kind of failure
 * depends on that maximum and on the optional excess error.
 */
#include "comp/teskquo2/pipeline/check_max_num_sammeldaten.h"

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/pipeline/submission.h"

namespace tesk::quo2 {

TeskErrorCode CheckMaxNumSammeldaten::process(IProcessingData& data, const ProcessingContext& /*context*/,
                                              IResultSink& sink) {
    const QUONutzdatenListe* const liste = findNutzdatenListe(data);
    if (liste == nullptr) {
        return TESK_GLOBAL_ILLEGAL_STATE;
    }
    if (liste->size() == 0) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
    }
    if (liste->size() <= maximum_) {
        return TESK_OK;
    }
    // This comes before the test of excessError_, so a maximum of one ignores that setting.
    if (maximum_ == 1) {
        return TESK_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE;
    }
    if (!excessError_) {
        return TESK_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE;
    }
    // Indexes start at zero: with a maximum of 3, at(3) is the fourth block, the first one too
    // many.
    sink.addBlockError(liste->at(maximum_).getNutzdatenTicket(), *excessError_);
    return TESK_GLOBAL_PRUEF_FEHLER;
}

}  // namespace tesk::quo2
