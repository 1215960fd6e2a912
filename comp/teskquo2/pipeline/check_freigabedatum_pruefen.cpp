/*
 * Decides whether the release-date checks run, where true keeps them on. They are switched off
 * only if the parameters make them optional and, where that is restricted to certain
 * manufacturers, the host's settings name the sender's manufacturer.
 */
#include "comp/teskquo2/pipeline/check_freigabedatum_pruefen.h"

#include <stdexcept>

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/host_settings.h"

namespace tesk::quo2 {

using vestrarules_54_0::IdentifierSet;

bool CheckFreigabedatumPruefen::evaluate(const vestrarules_54_0::IDaten& /*daten*/,
                                         const vestrarules_54_0::IIdentifier& /*field*/,
                                         const IdentifierSet& /*related*/, const IdentifierSet& /*rejected*/,
                                         vestrarules_54_0::ILogger& /*logger*/) {
    const IProcessingParameters* const parameter = getParameter();
    // Without parameters nothing shows that the checks are optional, so they stay on.
    if (parameter == nullptr) {
        logLine(LogLevel::Error, "Kontrolldaten nicht verfuegbar");
        return true;
    }
    if (!parameter->isReleaseDateCheckOptional()) {
        return true;
    }
    if (parameter->isManufacturerRestricted()
        && !isFreigabeHersteller(parameter->getSenderInfo().getHerstellerId(), getProcessingContext()->getContext())) {
        logLine(LogLevel::Warning, "Pruefungen zum Freigabedatum werden nicht deaktiviert");
        return true;
    }
    logLine(LogLevel::Info, "Pruefungen zum Freigabedatum werden deaktiviert");
    return false;
}

bool isFreigabeHersteller(const std::string& herstellerId, plugin2::iface::IPluginContext& context) {
    int number = 0;
    try {
        number = std::stoi(herstellerId);
    } catch (const std::logic_error&) {
        logLine(LogLevel::Error, "Die Hersteller-ID ", herstellerId, " ist nicht numerisch");
        return false;
    }
    // Being named in either setting is enough.
    return settingNamesHersteller(context, kSettingHerstellerFreigabe1, number)
           || settingNamesHersteller(context, kSettingHerstellerFreigabe2, number);
}

}  // namespace tesk::quo2
