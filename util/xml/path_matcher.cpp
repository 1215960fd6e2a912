/*
 * Advances a set of paths together, one document node at a time. enter() builds the level of a new
 * node from the level of the node around it, and reach() adds each progress together with whatever
 * follows from it without entering a node. matches() then reads the innermost level. Every entered
 * node gets a level, even an empty one, so each enter needs its own leave().
 */
#include "util/xml/path_matcher.h"

#include <algorithm>
#include <utility>

namespace tesk::util::xml {

PathMatcher::PathId PathMatcher::add(std::string_view path, std::optional<PathId> parent) {
    std::vector<Step> steps;
    for (const PathStep& step : parsePath(path)) {
        steps.push_back({step.kind, transcodeFromUtf8(step.name, transcoder_), step.position});
    }
    const PathId id = paths_.size();
    paths_.push_back({.steps = std::move(steps), .parent = parent});
    if (parent) {
        paths_[*parent].children.push_back(id);
    }
    // A parent that is already complete, such as one without steps, will not be reached again on
    // this level, so its new child must be started here.
    if (!parent || isComplete(*parent)) {
        reach(levels_.back(), {id, 0});
    }
    return id;
}

void PathMatcher::enterElement(XmlChStringView localName, std::int32_t position) {
    enter(PathStep::Kind::Element, localName, position);
}

void PathMatcher::enterAttribute(XmlChStringView localName) {
    enter(PathStep::Kind::Attribute, localName, PathStep::kAnyPosition);
}

std::vector<PathMatcher::PathId> PathMatcher::matches() const {
    std::vector<PathId> found;
    for (const auto& [path, stepsDone] : levels_.back()) {
        if (stepsDone != paths_[path].steps.size()) {
            continue;
        }
        // With parent "a//" and child "b", the node a/x/b completes both, and only the parent is
        // reported.
        std::optional<PathId> ancestor = paths_[path].parent;
        while (ancestor && !isComplete(*ancestor)) {
            ancestor = paths_[*ancestor].parent;
        }
        if (!ancestor) {
            found.push_back(path);
        }
    }
    return found;
}

void PathMatcher::enter(PathStep::Kind kind, XmlChStringView name, std::int32_t position) {
    Level next;
    for (const auto& [path, stepsDone] : levels_.back()) {
        if (stepsDone == paths_[path].steps.size()) {
            continue;
        }
        const Step& step = paths_[path].steps[stepsDone];
        // For "a//b", the level of a holds 1 and 2 steps done. Entering x keeps both, since the
        // gap goes on, and a b inside x then completes step 3.
        if (step.kind == PathStep::Kind::DescendantGap) {
            reach(next, {path, stepsDone});
            reach(next, {path, stepsDone + 1});
        } else if (step.kind == kind && step.name == name
                   && (step.position == PathStep::kAnyPosition || step.position == position)) {
            reach(next, {path, stepsDone + 1});
        }
    }
    levels_.push_back(std::move(next));
}

void PathMatcher::reach(Level& level, Progress progress) const {
    // Without this test a progress reached by two routes would be stored twice, and its path
    // reported twice.
    if (std::ranges::find(level, progress) != level.end()) {
        return;
    }
    level.push_back(progress);
    const Path& path = paths_[progress.path];
    if (progress.stepsDone == path.steps.size()) {
        for (const PathId child : path.children) {
            reach(level, {child, 0});
        }
    } else if (path.steps[progress.stepsDone].kind == PathStep::Kind::DescendantGap
               && progress.stepsDone + 1 < path.steps.size()) {
        // A gap may span no level at all, unless it ends the path.
        reach(level, {progress.path, progress.stepsDone + 1});
    }
}

bool PathMatcher::isComplete(PathId path) const {
    const Level& level = levels_.back();
    return std::ranges::find(level, Progress{path, paths_[path].steps.size()}) != level.end();
}

}  // namespace tesk::util::xml
