/*
 * Calls the getter given at construction on the block and adds the trimmed result to the target
 * field; a blank text adds nothing.
 */
#include "comp/teskquo2/pipeline/anreichern_content.h"

#include "util/text.h"

namespace tesk::quo2 {

TeskErrorCode AnreichernContent::process(const IProcessingParameters& /*parameters*/, QUODaten& block,
                                         const ProcessingContext& /*context*/, IResultSink& /*sink*/) {
    const std::string_view text = util::utf8str::trim((block.*source_)());
    if (!text.empty()) {
        block.addWert(target_, text);
    }
    return TESK_OK;
}

}  // namespace tesk::quo2
