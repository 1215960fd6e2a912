/*
 * Looks up the host's settings creator once and compares manufacturer ids with the settings it
 * yields.
 */
#include "comp/teskquo2/host_settings.h"

#include "util/conversion.h"

namespace tesk::quo2 {

plugin2::iface::IEinstellungen* getHostSettings(plugin2::iface::IPluginContext& context) {
    static const plugin2::iface::SettingsCreator create = plugin2::iface::findSettingsCreator();
    return create != nullptr ? create(context) : nullptr;
}

bool settingNamesHersteller(plugin2::iface::IPluginContext& context, std::string_view key, int herstellerId) {
    const plugin2::iface::IEinstellungen* const settings = getHostSettings(context);
    // Unusable settings turn into -1, so the test for a non-negative id keeps an id of -1 from
    // matching them.
    return settings != nullptr && herstellerId >= 0
           && util::toIntOrDefault(settings->getString(key).value_or(""), -1) == herstellerId;
}

}  // namespace tesk::quo2
