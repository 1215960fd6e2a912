/*
 * Hands out host components by id as type-erased factory functions: the settings live in the
 * context, each file object is new, and the log is the one set by the thread's innermost scope.
 */
#include "host/components.h"

#include <memory>

#include "host/file_system_object.h"
#include "hostapi/components.h"

namespace tesk::host {

using namespace plugin2::iface;

namespace {

thread_local IHostLogger* currentLogger = nullptr;

IEinstellungen* getSettings(IPluginContext& context) {
    // The pointer leads into the context and is valid only as long as that lives. A context of
    // another class makes the cast throw `std::bad_cast`.
    return &dynamic_cast<HostContext&>(context).getSettings();
}

std::unique_ptr<IFileSystemObject> createFileSystemObject(IPluginContext& /*context*/) {
    return std::make_unique<FileSystemObject>();
}

}  // namespace

HostContext::HostContext(Settings settings) : settings_(std::move(settings)) {}

LogScope::LogScope(IHostLogger& logger) : outer_(std::exchange(currentLogger, &logger)) {}

LogScope::~LogScope() {
    currentLogger = outer_;
}

IHostLogger* currentLog() {
    return currentLogger;
}

}  // namespace tesk::host

namespace tesk::plugin2::iface {

FactoryFunc getFactoryFuncById(ComponentId id) {
    switch (id) {
        case ComponentId::Einstellungen:
            // The braces check the function against its id's signature before the cast erases it;
            // the caller must cast back to that type.
            return reinterpret_cast<FactoryFunc>(SettingsCreator{host::getSettings});
        case ComponentId::FileSystemObject:
            return reinterpret_cast<FactoryFunc>(ComponentCreator<IFileSystemObject>{host::createFileSystemObject});
        case ComponentId::Logger:
            return reinterpret_cast<FactoryFunc>(LoggerCreator{host::currentLog});
        default:
            return nullptr;
    }
}

}  // namespace tesk::plugin2::iface
