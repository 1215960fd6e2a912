// The steps of which the paths of queries and transformations are made, and their text form.
// Plain values and pure functions; any thread may use them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::util::xml {

struct PathStep {
    enum class Kind { Element = 0, Attribute = 1, DescendantGap = 2 };

    static constexpr std::int32_t kAnyPosition = -1;

    Kind kind = Kind::Element;
    std::string name;
    /// The element's number among its siblings of the same local name, from 1.
    std::int32_t position = kAnyPosition;
};

/// A leading or trailing '/' means nothing. Whatever is not "//", "@name" or "name[position]" is a literal name.
/// Throws boost::bad_lexical_cast for a position that is not a number.
[[nodiscard]] std::vector<PathStep> parsePath(std::string_view path);

[[nodiscard]] std::string toPathText(std::span<const PathStep> steps);

}  // namespace tesk::util::xml
