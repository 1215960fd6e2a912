/*
 * Loads a plug-in library, lets it introduce itself and makes its services on request. The
 * constructor opens the library and passes this object as the host to the plug-in's initialise
 * export; the two host callbacks copy what they are told into the versions and registrations. A
 * later create call leads from the service type to its registration, from there to the name of a
 * factory, and through findExport to the function itself. A failed load, lookup or initialisation
 * ends in failToUse, which throws.
 */
#include "host/plugin.h"

#include <algorithm>

#include <dlfcn.h>

#include "host/components.h"
#include "hostapi/entry_points.h"
#include "util/tesk_exception.h"

namespace tesk::host {

using namespace plugin2::iface;

namespace {

[[noreturn]] void failToUse(const std::string& reason) {
    throw exception::TeskException(TESK_GLOBAL_PLUGININITIALISIERUNG, "cannot use the plug-in: " + reason);
}

}  // namespace

// Drops the program's name and its directory, so that a program at /opt/x/bin/run looks in
// /opt/x/lib.
std::filesystem::path defaultPluginPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / TESK_PLUGIN_FILE_NAME;
}

void Plugin::Unloader::operator()(void* library) const {
    ::dlclose(library);
}

template <typename Function>
Function& Plugin::findExport(const std::string& name) const {
    void* const address = ::dlsym(library_.get(), name.c_str());
    if (address == nullptr) {
        failToUse("it does not export " + name);
    }
    // The symbol carries no type, so Function must match the signature with which the library
    // defines the export.
    return *reinterpret_cast<Function*>(address);
}

template <typename Service>
std::unique_ptr<Service> Plugin::createService(ServiceType type, const Settings& settings) const {
    auto& factory = findExport<ServiceFactory<Service>>(getRegistration(type).factoryName);
    // After release() nothing on this side deletes the context. The raw service that comes back
    // belongs to the returned pointer.
    return std::unique_ptr<Service>(factory(std::make_unique<HostContext>(settings).release()));
}

// A bare file name would be looked for on the system's library path, hence the absolute one.
Plugin::Plugin(const std::filesystem::path& path)
    : library_(::dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!library_) {
        failToUse(::dlerror());  // NOLINT(concurrency-mt-unsafe): the C library keeps the message for each thread.
    }
    // The members are already constructed here, so the callbacks can fill them. If this throws,
    // library_ is destroyed and closes the library again.
    if (!findExport<InitializeFunction>(kInitializeExport)(this)) {
        failToUse("its initialisation failed");
    }
}

const ServiceRegistration& Plugin::getRegistration(ServiceType type) const {
    // If a type is registered more than once, the first registration wins.
    const auto found = std::ranges::find(registrations_, type, &ServiceRegistration::type);
    if (found == registrations_.end()) {
        failToUse("it has no service of type " + std::to_string(static_cast<int>(type)));
    }
    return *found;
}

std::unique_ptr<IVestraDataProcessingService> Plugin::createDataProcessingService(const Settings& settings) const {
    return createService<IVestraDataProcessingService>(ServiceType::DataProcessing, settings);
}

std::unique_ptr<IProcessingInfoService> Plugin::createProcessingInfoService() const {
    return createService<IProcessingInfoService>(ServiceType::ProcessingInfo);
}

std::unique_ptr<ISchemaResolverService> Plugin::createSchemaResolverService() const {
    return createService<ISchemaResolverService>(ServiceType::SchemaResolver);
}

std::unique_ptr<ISelectListService> Plugin::createSelectListService() const {
    return createService<ISelectListService>(ServiceType::SelectList);
}

void Plugin::setPluginVersions(std::string_view productVersion, std::string_view fileVersion,
                               std::string_view minimumHostVersion) {
    versions_ = {std::string(productVersion), std::string(fileVersion), std::string(minimumHostVersion)};
}

void Plugin::registerService(ServiceType type, std::string_view factoryName, std::string_view pluginName,
                             const PluginInformation& information) {
    registrations_.push_back({type, std::string(factoryName), std::string(pluginName), information});
}

}  // namespace tesk::host
