/*
 * Splits path text at each '/' into steps, and builds text from steps. parsePath finds the limits
 * of each piece and parseStep decides its kind from the piece alone, so an empty piece between two
 * slashes becomes a descendant gap.
 */
#include "util/xml/path_step.h"

#include <algorithm>
#include <cstddef>

#include "util/conversion.h"

namespace tesk::util::xml {
namespace {

PathStep parseStep(std::string_view text) {
    if (text.empty()) {
        return {.kind = PathStep::Kind::DescendantGap};
    }
    if (text.starts_with('@')) {
        return {.kind = PathStep::Kind::Attribute, .name = std::string(text.substr(1))};
    }
    const std::size_t open = text.find('[');
    // Without a '[' the search starts at npos and finds nothing, so the whole text stays a name.
    // In "item[2]" open is 4 and close is 6, which leaves "2" for the position.
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) {
        return {.name = std::string(text)};
    }
    return {.name = std::string(text.substr(0, open)), .position = toInt(text.substr(open + 1, close - open - 1))};
}

}  // namespace

std::vector<PathStep> parsePath(std::string_view path) {
    std::vector<PathStep> steps;
    for (std::size_t start = path.starts_with('/') ? 1 : 0; start < path.size();) {
        // The limit matters for the last piece: npos + 1 would wrap to 0 and the loop would start
        // again.
        const std::size_t end = std::min(path.find('/', start), path.size());
        steps.push_back(parseStep(path.substr(start, end - start)));
        start = end + 1;
    }
    return steps;
}

std::string toPathText(std::span<const PathStep> steps) {
    std::string text;
    for (const PathStep& step : steps) {
        switch (step.kind) {
            case PathStep::Kind::Element:
                text += '/' + step.name;
                if (step.position != PathStep::kAnyPosition) {
                    text += '[' + std::to_string(step.position) + ']';
                }
                break;
            case PathStep::Kind::Attribute:
                text += "/@" + step.name;
                break;
            case PathStep::Kind::DescendantGap:
                text += "//";
                break;
        }
    }
    return text;
}

}  // namespace tesk::util::xml
