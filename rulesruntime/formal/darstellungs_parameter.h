// The presentation settings as a caller gives them: texts by key and context, not yet validated.
// A plain value.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vestrarules_54_0 {

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DarstellungsParameter {
public:
    /// What a key that is not set reads as.
    static constexpr std::string_view kNotSet = "null";

    /// Replaces an earlier value. Throws `std::runtime_error` for an empty key.
    void setWert(std::string_view key, std::string_view context, std::string_view value);
    /// Sets the key in the default context, which is the empty one.
    void setParameter(std::string_view key, std::string_view value) { setWert(key, {}, value); }

    std::string_view getWert(std::string_view key, std::string_view context = {}) const;
    bool contains(std::string_view key, std::string_view context = {}) const;
    /// Whether the key is "j" in the default context.
    bool isOn(std::string_view key) const { return getWert(key) == "j"; }
    bool empty() const { return values_.empty(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace vestrarules_54_0
