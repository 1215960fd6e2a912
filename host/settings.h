// The host's settings: texts by key, as the command line gives them.
// A plain value; every service's context holds its own copy.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "hostapi/components.h"

namespace tesk::host {

class Settings final : public plugin2::iface::IEinstellungen {
public:
    void set(std::string key, std::string value) { values_.insert_or_assign(std::move(key), std::move(value)); }

    std::optional<std::string> getString(std::string_view key) const override {
        const auto found = values_.find(key);
        return found != values_.end() ? std::optional(found->second) : std::nullopt;
    }

    std::optional<bool> getBool(std::string_view key) const override {
        const auto found = values_.find(key);
        return found != values_.end() ? std::optional(found->second == "true") : std::nullopt;
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tesk::host
