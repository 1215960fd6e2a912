// The host settings that the plug-in reads, and the way to them.
// The host owns its settings and may have none. Any thread may ask.
#pragma once

#include <string_view>

#include "hostapi/components.h"

namespace tesk::quo2 {

/// The moment that the rules take as now, as YYYYMMDDhhmmss. Allowed in test cases only.
inline constexpr std::string_view kSettingTestDatum = "test.datum";
/// Whether the rule runtime logs in detail.
inline constexpr std::string_view kSettingLogDetail = "log.detail";
/// A print template in place of the plug-in's own: its XML text, or the path of a file that holds it.
inline constexpr std::string_view kSettingDruckvorlage = "druck.vorlage";
/// The id of the manufacturer who may ask for the kind of notification "PK".
inline constexpr std::string_view kSettingHerstellerPk = "hersteller.pk";
/// The ids of the two manufacturers who may do without the release-date checks.
inline constexpr std::string_view kSettingHerstellerFreigabe1 = "hersteller.freigabe1";
inline constexpr std::string_view kSettingHerstellerFreigabe2 = "hersteller.freigabe2";

/// Null if the host has no settings.
plugin2::iface::IEinstellungen* getHostSettings(plugin2::iface::IPluginContext& context);

/// Whether the setting `key` holds this manufacturer id. A setting that is absent, negative or no number names nobody.
bool settingNamesHersteller(plugin2::iface::IPluginContext& context, std::string_view key, int herstellerId);

}  // namespace tesk::quo2
