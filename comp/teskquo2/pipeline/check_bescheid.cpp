/*
 * Turns the declaration's answer about its notice into a condition: "Ja" or "1" holds, anything
 * else does not.
 */
#include "comp/teskquo2/pipeline/check_bescheid.h"

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_erkl_daten.h"

namespace tesk::quo2 {

using vestrarules_54_0::IdentifierSet;

bool CheckBescheidE::evaluate(const vestrarules_54_0::IDaten& /*daten*/, const vestrarules_54_0::IIdentifier& /*field*/,
                              const IdentifierSet& /*related*/, const IdentifierSet& /*rejected*/,
                              vestrarules_54_0::ILogger& /*logger*/) {
    // The pointer cast gives null both for absent data and for a block that is not a declaration,
    // so either ends as a logged false.
    const auto* const erklaerung = dynamic_cast<const QUOErklDaten*>(getDaten());
    if (erklaerung == nullptr) {
        logLine(LogLevel::Error, "Nutzdaten liegen nicht im erwarteten Format vor");
        return false;
    }
    const std::string& bescheid = erklaerung->getBescheid();
    if (bescheid == "Ja" || bescheid == "1") {
        return true;
    }
    // Other text, such as "ja" or an empty value, is logged as an error but still counts as no.
    if (bescheid != "Nein" && bescheid != "2") {
        logLine(LogLevel::Error,
                "Attribut Bescheid im Vorsatz-Element Rueckuebermittlung ist weder gleich Ja(1) noch gleich Nein(2)");
    }
    return false;
}

}  // namespace tesk::quo2
