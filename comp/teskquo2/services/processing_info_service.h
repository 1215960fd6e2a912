// Answers the host's questions about the settings table, key by key.
// The host owns a service; one thread uses it at a time.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "comp/teskquo2/processing_properties.h"
#include "comp/teskquo2/services/base_plugin_service.h"

namespace tesk::quo2 {

class ProcessingInfoService final : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    std::optional<std::string> getValue(std::string_view key) const override {
        const auto found = values_.find(key);
        return found != values_.end() ? std::optional(found->second) : std::nullopt;
    }

    void setValue(std::string_view key, std::string_view value) override { values_.emplace(key, value); }

    void fillFromProperties(const ProcessingProperties& properties) {
        for (const auto& [key, value] : properties) {
            setValue(key, value);
        }
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tesk::quo2
