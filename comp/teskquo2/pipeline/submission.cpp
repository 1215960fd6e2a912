/*
 * Casts the host's payload to this plug-in's record list; a null payload and one of a different
 * type are logged alike.
 */
#include "comp/teskquo2/pipeline/submission.h"

#include "comp/teskquo2/host_logger.h"

namespace tesk::quo2 {

QUONutzdatenListe* findNutzdatenListe(plugin2::iface::IProcessingData& data) {
    auto* const liste = dynamic_cast<QUONutzdatenListe*>(data.getNutzdaten());
    if (liste == nullptr) {
        logLine(LogLevel::Error, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return liste;
}

}  // namespace tesk::quo2
