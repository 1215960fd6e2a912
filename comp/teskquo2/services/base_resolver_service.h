// Hands the host the schemas that the plug-in carries, by name and still compressed.
// The host owns a service; one thread uses it at a time.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "comp/teskquo2/services/base_plugin_service.h"

namespace tesk::quo2 {

class BaseResolverService final : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    using Schemas = std::map<std::string, plugin2::iface::SchemaEntry, std::less<>>;

    BaseResolverService(OwnedContext context, std::optional<std::string> entrySchemaName,
                        std::optional<std::string> alternativeSchemaName, std::string versionLabel)
        : BasePluginService(std::move(context)),
          entrySchemaName_(std::move(entrySchemaName)),
          alternativeSchemaName_(std::move(alternativeSchemaName)),
          versionLabel_(std::move(versionLabel)) {}

    /// A name that has a schema keeps it.
    void addSchemas(Schemas schemas) { schemas_.merge(schemas); }

    std::optional<std::string> getEntrySchemaName() const override { return entrySchemaName_; }
    std::optional<std::string> getAlternativeSchemaName() const override { return alternativeSchemaName_; }
    std::optional<plugin2::iface::SchemaEntry> resolve(std::string_view name) const override {
        const auto found = schemas_.find(name);
        return found != schemas_.end() ? std::optional(found->second) : std::nullopt;
    }
    std::string getVersionLabel() const override { return versionLabel_; }
    std::string getDescription() const override { return {}; }

private:
    Schemas schemas_;
    std::optional<std::string> entrySchemaName_;
    std::optional<std::string> alternativeSchemaName_;
    std::string versionLabel_;
};

}  // namespace tesk::quo2
