/*
 * Fails a block at the first Zusatz/Info text of its header that begins with the marker for
 * mapping information.
 */
#include "comp/teskquo2/pipeline/check_ndh_zusatz_info.h"

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/pipeline/anreichern_mapping_infos.h"
#include "comp/teskquo2/quo_daten.h"

namespace tesk::quo2 {

TeskErrorCode CheckNdhZusatzInfo::process(const IProcessingParameters& /*parameters*/, QUODaten& block,
                                          const ProcessingContext& /*context*/, IResultSink& /*sink*/) {
    for (const std::string& info : block.getZusatzInfos()) {
        // The marker counts only at the very start; text that holds it further on, or after a
        // blank, passes.
        if (info.starts_with(kMappingInfoMarker)) {
            return fail(
                TESK_IO_PARSE_FEHLER,
                "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".");
        }
    }
    return TESK_OK;
}

}  // namespace tesk::quo2
