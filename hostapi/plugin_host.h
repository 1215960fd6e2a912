// What a plug-in tells the host when it has been loaded: its versions, and which export creates which service.
// The host owns the object, and the plug-in uses it only during the call of its initialise export.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tesk::plugin2::iface {

enum class ServiceType : std::int32_t { SelectList = 1, DataProcessing = 2, ProcessingInfo = 4, SchemaResolver = 7 };

using PluginInformation = std::map<std::string, std::string, std::less<>>;

class IPluginHost {
public:
    virtual ~IPluginHost() = default;

    virtual void setPluginVersions(std::string_view productVersion, std::string_view fileVersion,
                                   std::string_view minimumHostVersion) = 0;
    /// `factoryName` names the export that creates services of this type.
    virtual void registerService(ServiceType type, std::string_view factoryName, std::string_view pluginName,
                                 const PluginInformation& information) = 0;
};

}  // namespace tesk::plugin2::iface
