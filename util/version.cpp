/*
 * Reads versions from free text, and prints and compares their first four parts. Padding in parse
 * is what lets toString and compare index four parts unchecked.
 */
#include "util/version.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/ascii.h"

namespace tesk::util {

bool Version::parse(std::string_view text) {
    parts_.clear();
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next != end) {
        std::int16_t part = 0;
        // The search for a digit also passes over a minus sign, so "1-2" gives 1 and 2. With no
        // digit left, from_chars gets an empty range and its error ends the loop.
        const auto [stop, error] = std::from_chars(std::find_if(next, end, ascii::isDigit), end, part);
        if (error != std::errc()) {
            break;
        }
        parts_.push_back(part);
        next = stop;
    }
    // Must precede the padding, which hides how many parts were read: "1.40000.3" ends as 1, 0, 0,
    // 0 and incomplete.
    complete_ = parts_.size() >= kPartCount;
    parts_.resize(std::max(parts_.size(), kPartCount));
    return complete_;
}

std::string Version::toString() const {
    if (*this == Version()) {
        return {};
    }
    std::string text = std::to_string(parts_[0]);
    for (std::size_t index = 1; index < kPartCount; ++index) {
        text.append(", ").append(std::to_string(parts_[index]));
    }
    return text;
}

int Version::compare(const Version& other) const noexcept {
    for (std::size_t index = 0; index < kPartCount; ++index) {
        if (parts_[index] != other.parts_[index]) {
            return parts_[index] < other.parts_[index] ? -1 : 1;
        }
    }
    return 0;
}

std::ostream& operator<<(std::ostream& stream, const Version& version) {
    return stream << version.toString();
}

// The same 43, 2, 4 open pluginProductVersion as separate literals.
Version pluginFileVersion() {
    return {2025, 43, 2, 4};
}

Version pluginProductVersion() {
    return {43, 2, 4, 0};
}

std::string minimumHostVersionString() {
    return "42.0.0.0";
}

}  // namespace tesk::util
