// Follows a walk through a document and knows at every node which of its paths match there. It remembers, for each
// open level, how far each path has come, so a node costs the same at any depth. Owned by one read, on one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "util/xml/path_step.h"
#include "util/xml/xml_transcoder.h"

namespace tesk::util::xml {

class PathMatcher {
public:
    /// Paths are numbered from 0 in the order in which they are added.
    using PathId = std::size_t;

    explicit PathMatcher(xercesc::XMLTranscoder& transcoder) : transcoder_(transcoder) {}

    /// Adds a path that starts at the document, or at a match of `parent`. All paths are added before the walk begins.
    PathId add(std::string_view path, std::optional<PathId> parent = std::nullopt);

    void enterElement(XmlChStringView localName, std::int32_t position);
    void enterAttribute(XmlChStringView localName);
    void leave() { levels_.pop_back(); }

    /// The paths that lead to the current node. A path never matches the node that one of its ancestors matches.
    [[nodiscard]] std::vector<PathId> matches() const;
    /// Whether no path leads to the current node or to anything inside it.
    [[nodiscard]] bool isDeadEnd() const { return levels_.back().empty(); }

private:
    /// A step with its name in the parser's encoding, so that the document's names need not be converted.
    struct Step {
        PathStep::Kind kind;
        XmlChString name;
        std::int32_t position;
    };

    struct Path {
        std::vector<Step> steps;
        std::optional<PathId> parent;
        std::vector<PathId> children;
    };

    struct Progress {
        PathId path;
        std::size_t stepsDone;

        bool operator==(const Progress&) const = default;
    };

    using Level = std::vector<Progress>;

    void enter(PathStep::Kind kind, XmlChStringView name, std::int32_t position);
    void reach(Level& level, Progress progress) const;
    [[nodiscard]] bool isComplete(PathId path) const;

    xercesc::XMLTranscoder& transcoder_;
    std::vector<Path> paths_;
    /// The document, then every node that has been entered and not left.
    std::vector<Level> levels_ = {Level()};
};

}  // namespace tesk::util::xml
