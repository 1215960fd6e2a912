// Writes the plug-in's schemas and the host's two base schemas as files, where their references expect them.
// It shares nothing, so any thread may call it. Xerces-C must have been initialised.
#pragma once

#include <filesystem>

#include "hostapi/services.h"

namespace tesk::host {

/// Returns the path of the schema from which validation starts. Throws `TeskException` if a schema is missing or cannot
/// be written.
std::filesystem::path exportSchemas(const plugin2::iface::ISchemaResolverService& resolver, std::string_view pluginName,
                                    const std::filesystem::path& directory);

}  // namespace tesk::host
