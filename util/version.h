// Four-part versions, read leniently from any text, and the versions of the plug-in itself.
// A plain value.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::util {

class Version {
public:
    Version() = default;
    explicit Version(std::string_view text) { parse(text); }
    Version(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth)
        : complete_(true), parts_{first, second, third, fourth} {}

    /// Takes each run of digits as a part and stops at one above 32767; missing parts are 0. Returns `isComplete`.
    bool parse(std::string_view text);

    /// Whether at least four numbers were given.
    [[nodiscard]] bool isComplete() const noexcept { return complete_; }
    /// At least four. Those after the fourth are neither printed nor compared.
    [[nodiscard]] std::span<const std::int16_t> parts() const noexcept { return parts_; }
    void setPart(std::size_t index, std::int16_t value) { parts_.at(index) = value; }

    /// "a, b, c, d", or the empty text when all four are 0.
    [[nodiscard]] std::string toString() const;

    /// -1, 0 or 1 as this version is lower than, equal to or higher than the other.
    [[nodiscard]] int compare(const Version& other) const noexcept;
    bool operator==(const Version& other) const noexcept { return compare(other) == 0; }
    std::weak_ordering operator<=>(const Version& other) const noexcept { return compare(other) <=> 0; }

private:
    static constexpr std::size_t kPartCount = 4;

    bool complete_ = false;
    std::vector<std::int16_t> parts_ = std::vector<std::int16_t>(kPartCount);
};

std::ostream& operator<<(std::ostream& stream, const Version& version);

[[nodiscard]] Version pluginFileVersion();
[[nodiscard]] Version pluginProductVersion();
/// The lowest version of the host that the plug-in runs with.
[[nodiscard]] std::string minimumHostVersionString();

}  // namespace tesk::util
