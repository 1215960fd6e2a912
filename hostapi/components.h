// The components that a host may offer, and the one function that the plug-in imports in order to obtain them.
// Any of them may be absent. The host keeps its settings and its logger; the caller owns every other component.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hostapi/logger.h"
#include "hostapi/plugin_context.h"
#include "util/error_code.h"

namespace tesk::plugin2::iface {

enum class ComponentId : std::int32_t {
    Einstellungen = 1,
    FileSystemObject = 3,
    Progress = 4,
    SchluesselPruefer = 6,
    Hersteller = 7,
    Logger = 8,
};

/// The host's settings. An unknown key has no value.
class IEinstellungen {
public:
    virtual ~IEinstellungen() = default;

    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    virtual std::optional<bool> getBool(std::string_view key) const = 0;
};

enum class AccessMode : std::int32_t { Exists = 0, Write = 2 };

/// One file, named by its path. The operations answer whether they succeeded.
class IFileSystemObject {
public:
    static constexpr ComponentId kId = ComponentId::FileSystemObject;

    virtual ~IFileSystemObject() = default;

    virtual void setPath(std::string_view path) = 0;
    virtual std::string getPath() const = 0;
    virtual bool access(AccessMode mode) const = 0;
    /// Creates an empty file where there is none.
    virtual bool create() = 0;
    virtual bool remove() = 0;
    virtual std::optional<std::string> readFile() const = 0;
};

enum class ProgressPhase : std::int32_t { Reading = 10, Writing = 20, Processing = 30 };

class IProgress {
public:
    static constexpr ComponentId kId = ComponentId::Progress;

    virtual ~IProgress() = default;

    /// `current` of `total` data blocks are done.
    virtual void report(ProgressPhase phase, std::uint32_t current, std::uint32_t total) = 0;
};

class ISchluesselPruefer {
public:
    static constexpr ComponentId kId = ComponentId::SchluesselPruefer;

    virtual ~ISchluesselPruefer() = default;

    /// `TESK_OK` if the bytes are a valid public key.
    virtual TeskErrorCode check(std::string_view key) = 0;
};

/// What the host permits one software manufacturer.
class IHersteller {
public:
    static constexpr ComponentId kId = ComponentId::Hersteller;

    virtual ~IHersteller() = default;

    virtual void setHerstellerId(std::string_view herstellerId) = 0;
    virtual bool isPermitted(std::int32_t permission) const = 0;
};

/// A creator may answer null.
template <typename Component>
using ComponentCreator = std::unique_ptr<Component> (*)(IPluginContext&);
using SettingsCreator = IEinstellungen* (*)(IPluginContext&);
using LoggerCreator = IHostLogger* (*)();

/// Stands for the creator type that belongs to a component's id.
using FactoryFunc = void (*)();

/// Defined and exported by the host. Null for a component that it does not offer.
extern "C" [[gnu::visibility("default")]] FactoryFunc getFactoryFuncById(ComponentId id);

template <typename Component>
ComponentCreator<Component> findCreator() {
    return reinterpret_cast<ComponentCreator<Component>>(getFactoryFuncById(Component::kId));
}

inline SettingsCreator findSettingsCreator() {
    return reinterpret_cast<SettingsCreator>(getFactoryFuncById(ComponentId::Einstellungen));
}

inline LoggerCreator findLoggerCreator() {
    return reinterpret_cast<LoggerCreator>(getFactoryFuncById(ComponentId::Logger));
}

/// Null if the host has no creator for the component or the creator yields nothing.
template <typename Component>
std::unique_ptr<Component> createComponent(IPluginContext& context) {
    const ComponentCreator<Component> create = findCreator<Component>();
    return create != nullptr ? create(context) : nullptr;
}

}  // namespace tesk::plugin2::iface
