/*
 * Derives the receiver of the whole submission from the first block alone and writes it to the
 * Datenart in the parameters.
 */
#include "comp/teskquo2/pipeline/anreichern_empfaenger.h"

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "util/conversion.h"
#include "util/text.h"

namespace tesk::quo2 {

TeskErrorCode AnreichernEmpfaenger::process(IProcessingData& data, const ProcessingContext& context,
                                            IResultSink& /*sink*/) {
    const auto* const liste = dynamic_cast<const QUONutzdatenListe*>(data.getNutzdaten());
    // Covers a missing list, one of another type and an empty one, so that at(0) below has a block
    // to return.
    if (liste == nullptr || liste->size() == 0) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Es liegen keine Nutzdaten vor");
    }
    const QUODaten& first = liste->at(0);
    std::string land(util::utf8str::trim(first.getEmpfaenger()));
    // "9198" is looked up as 91, and a start that is not a number as 0. For other receiver ids the
    // trimmed text is used as it is.
    if (util::utf8str::trim(first.getEmpfaengerId()) == "F") {
        // A tax office's number begins with the two digits of its Land.
        land = context.getDefdaten().getLandeskuerzel(util::toIntOrDefault(land.substr(0, 2), 0));
    }
    plugin2::iface::IDatenart& datenart = data.getParameters().getDatenart();
    datenart.setEmpfaenger(land);
    datenart.setEmpfaengerId("L");
    return TESK_OK;
}

}  // namespace tesk::quo2
