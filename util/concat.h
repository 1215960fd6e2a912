// Joins texts of any kind into one string, with a single allocation.
// A pure function; any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace tesk::util {

template <class... Texts>
[[nodiscard]] std::string concat(const Texts&... texts) {
    std::string joined;
    joined.reserve((std::string_view(texts).size() + ...));
    (joined.append(texts), ...);
    return joined;
}

}  // namespace tesk::util
