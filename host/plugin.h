// A plug-in library, loaded and initialised, with what it has registered. It must outlive its services, the records
// that they have read and the exceptions that they have thrown. It never changes, so threads may share it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/settings.h"
#include "hostapi/plugin_host.h"
#include "hostapi/services.h"

namespace tesk::host {

struct PluginVersions {
    std::string product;
    std::string file;
    std::string minimumHost;
};

struct ServiceRegistration {
    plugin2::iface::ServiceType type;
    std::string factoryName;
    std::string pluginName;
    plugin2::iface::PluginInformation information;
};

/// Where the plug-in lies as seen from the running program, in the build tree and under an install prefix alike.
std::filesystem::path defaultPluginPath();

/// What cannot be loaded, or has not been registered, is a `TeskException`.
class Plugin final : private plugin2::iface::IPluginHost {
public:
    explicit Plugin(const std::filesystem::path& path);

    const PluginVersions& getVersions() const { return versions_; }
    const std::vector<ServiceRegistration>& getRegistrations() const { return registrations_; }
    const ServiceRegistration& getRegistration(plugin2::iface::ServiceType type) const;

    std::unique_ptr<plugin2::iface::IVestraDataProcessingService> createDataProcessingService(
        const Settings& settings = {}) const;
    std::unique_ptr<plugin2::iface::IProcessingInfoService> createProcessingInfoService() const;
    std::unique_ptr<plugin2::iface::ISchemaResolverService> createSchemaResolverService() const;
    std::unique_ptr<plugin2::iface::ISelectListService> createSelectListService() const;

private:
    struct Unloader {
        void operator()(void* library) const;
    };

    void setPluginVersions(std::string_view productVersion, std::string_view fileVersion,
                           std::string_view minimumHostVersion) override;
    void registerService(plugin2::iface::ServiceType type, std::string_view factoryName, std::string_view pluginName,
                         const plugin2::iface::PluginInformation& information) override;

    template <typename Function>
    Function& findExport(const std::string& name) const;
    template <typename Service>
    std::unique_ptr<Service> createService(plugin2::iface::ServiceType type, const Settings& settings = {}) const;

    std::unique_ptr<void, Unloader> library_;
    PluginVersions versions_;
    std::vector<ServiceRegistration> registrations_;
};

}  // namespace tesk::host
