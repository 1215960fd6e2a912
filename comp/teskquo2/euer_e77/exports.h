// The plug-in's entry points for its host: start-up, the four service factories and the list of its types.
// Any thread may call them. A service takes over its context, and the host owns the service.
#pragma once

#include <cstdint>
#include <vector>

#include "hostapi/plugin_host.h"
#include "hostapi/services.h"

#pragma GCC visibility push(default)
extern "C" {

/// Tells the host the versions and registers the services. The factories do not depend on it.
bool tesk_plugin2_initialize(tesk::plugin2::iface::IPluginHost* host);

tesk::plugin2::iface::IVestraDataProcessingService* tesk_plugin_get_dataprocessing_service_euer(
    tesk::plugin2::iface::IPluginContext* context);
tesk::plugin2::iface::IProcessingInfoService* tesk_plugin_get_processinginformation_service_euer(
    tesk::plugin2::iface::IPluginContext* context);
tesk::plugin2::iface::ISchemaResolverService* tesk_plugin_get_schema_resolver_service_euer(
    tesk::plugin2::iface::IPluginContext* context);
tesk::plugin2::iface::ISelectListService* tesk_plugin_get_selectlistservice_euer(
    tesk::plugin2::iface::IPluginContext* context);

/// Appends the id of the data-processing service.
void tesk_plugin_get_types(std::vector<std::int32_t>& types);
}
#pragma GCC visibility pop
