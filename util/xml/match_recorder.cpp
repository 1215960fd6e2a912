/*
 * Builds a tree of result rows while the elements of a document end. As an inner element ends
 * first, a child's match opens the rows of its ancestors before these have matched; the ancestor's
 * own match then joins the open rows and closes them. The nodes hold only open rows, while
 * finished ones live on in the subResults of the row above.
 */
#include "util/xml/match_recorder.h"

#include <algorithm>
#include <cstdint>

#include "util/xml/path_step.h"

namespace tesk::util::xml {
namespace {

constexpr PathMatcher::PathId kRoot = 0;

}  // namespace

// The root's slot exists from the start, so that the matcher's ids, from 0 for "/", serve as
// indices into nodes_.
MatchRecorder::MatchRecorder(const XPathQuery& root, PathMatcher& matcher) : matcher_(matcher), nodes_(1) {
    addChildren(root, matcher_.add("/"));
}

bool MatchRecorder::record(const XmlMatch& match) {
    bool recorded = false;
    for (const NodeId id : matcher_.matches()) {
        if (!hasRoom(id)) {
            continue;
        }
        bindRow(id).matches.push_back(match);
        if (!nodes_[id].children.empty()) {
            // A match inside which no child has matched gets its rows all the same.
            openChildRows(id);
            // Otherwise the next match would find these rows open and mix its children's matches
            // into them.
            closeChildRows(id);
        }
        recorded = true;
    }
    return recorded;
}

void MatchRecorder::addChildren(const XPathQuery& query, NodeId parent) {
    for (const XPathQuery& child : query.getChildren()) {
        const NodeId id = matcher_.add(child.getPath(), parent);
        nodes_.push_back({.key = std::make_shared<const std::string>(child.getPath()),
                          .maxMatches = static_cast<std::uint32_t>(child.getMaxMatches()),
                          .hasSteps = !parsePath(child.getPath()).empty(),
                          .parent = parent,
                          .rowIndex = nodes_[parent].children.size()});
        nodes_[parent].children.push_back(id);
        addChildren(child, id);
    }
}

// What lies inside an element that comes too late for its own query has no match to belong to.
bool MatchRecorder::hasRoom(NodeId id) const {
    // An ancestor's match is recorded after those inside it. With a maximum of 1, children of the
    // first element still count 0 for it, while those of a second count 1 and are refused.
    for (; id != kRoot; id = nodes_[id].parent) {
        const QueryNode& node = nodes_[id];
        const auto& rows = nodes_[node.parent].childRows;
        if (node.hasSteps && (rows ? (*rows)[node.rowIndex].matches.size() : 0) >= node.maxMatches) {
            return false;
        }
    }
    return true;
}

ResultRow& MatchRecorder::bindRow(NodeId id) {
    const QueryNode& node = nodes_[id];
    ResultRow& row = openChildRows(node.parent)[node.rowIndex];
    row.key = node.key;
    return row;
}

ResultRows& MatchRecorder::openChildRows(NodeId id) {
    QueryNode& node = nodes_[id];
    if (!node.childRows) {
        node.childRows = std::make_shared<ResultRows>(node.children.size());
        // Attached before the match of id itself is recorded. The root has no row above it, which
        // ends the mutual recursion with bindRow.
        if (id != kRoot) {
            bindRow(id).subResults.push_back(node.childRows);
        }
    }
    return *node.childRows;
}

void MatchRecorder::closeChildRows(NodeId id) {
    nodes_[id].childRows.reset();
    // A child without steps never matches, so nothing else would close its rows.
    for (const NodeId child : nodes_[id].children) {
        closeChildRows(child);
    }
}

bool MatchRecorder::areChildrenSatisfied(const QueryNode& node, const ResultRows* childRows) const {
    return std::ranges::all_of(node.children, [&](NodeId id) {
        if (childRows == nullptr) {
            return false;
        }
        const QueryNode& child = nodes_[id];
        const ResultRow& row = (*childRows)[child.rowIndex];
        // Of several sub-results, only the one opened last is examined.
        return (!child.hasSteps || row.matches.size() >= child.maxMatches)
               && areChildrenSatisfied(child, row.subResults.empty() ? nullptr : row.subResults.back().get());
    });
}

}  // namespace tesk::util::xml
