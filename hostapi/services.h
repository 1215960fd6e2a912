// The four services that a plug-in offers its host.
// The host owns a service and must delete it before it unloads the plug-in; one thread uses a service at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hostapi/plugin_context.h"
#include "util/error_code.h"

namespace tesk::plugin2::iface {

class IDefdaten;
class IPrintEngine;
class IProcessingData;
class IResultSink;

class IPluginService {
public:
    virtual ~IPluginService() = default;

    virtual IPluginContext& getContext() const = 0;
};

/// A submission is read first; the other operations work on the records that the read left in `data`.
class IVestraDataProcessingService : public IPluginService {
public:
    virtual TeskErrorCode read(IProcessingData& data) = 0;
    /// The same as `read`.
    virtual TeskErrorCode readAlternate(IProcessingData& data) = 0;
    virtual TeskErrorCode write(IProcessingData& data) = 0;
    /// Checks and enriches the records. An exception that no step expects reaches the host.
    virtual TeskErrorCode process(IProcessingData& data, const IDefdaten& defdaten, IResultSink& sink) = 0;
    virtual TeskErrorCode print(IProcessingData& data, const IDefdaten& defdaten, IPrintEngine& engine) = 0;
};

/// How the host may process submissions of the data type.
class IProcessingInfoService : public IPluginService {
public:
    virtual std::optional<std::string> getValue(std::string_view key) const = 0;
    /// A key that has a value keeps it.
    virtual void setValue(std::string_view key, std::string_view value) = 0;
};

/// A schema in zlib format. The bytes stay valid for as long as the plug-in is loaded.
struct SchemaEntry {
    std::span<const unsigned char> compressed;
    std::size_t uncompressedSize = 0;
};

class ISchemaResolverService : public IPluginService {
public:
    /// The schema from which validation starts.
    virtual std::optional<std::string> getEntrySchemaName() const = 0;
    virtual std::optional<std::string> getAlternativeSchemaName() const = 0;
    /// `name` is a bare file name.
    virtual std::optional<SchemaEntry> resolve(std::string_view name) const = 0;
    virtual std::string getVersionLabel() const = 0;
    virtual std::string getDescription() const = 0;
};

class ISelectListService : public IPluginService {
public:
    /// Appends, as XML, the values proposed for a field, given by name or path, or for all fields if `field` is empty.
    virtual TeskErrorCode getSelectList(std::string_view field, std::string& output) const = 0;
};

}  // namespace tesk::plugin2::iface
