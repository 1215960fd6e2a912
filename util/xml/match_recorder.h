// Files the matches of a query tree in result rows, so that the k-th sub-result of a row belongs to its k-th match.
// Owned by one read, on one thread.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "util/xml/path_matcher.h"
#include "util/xml/xml_result_set.h"
#include "util/xml/xpath_query.h"

namespace tesk::util::xml {

class MatchRecorder {
public:
    /// Adds the queries to `matcher`, which must have no paths yet and must outlive the recorder.
    MatchRecorder(const XPathQuery& root, PathMatcher& matcher);

    /// Records `match` for the queries that lead to the matcher's current node. Returns whether any of them took it.
    bool record(const XmlMatch& match);

    /// Whether every query has reached its maximum.
    [[nodiscard]] bool isSatisfied() const { return areChildrenSatisfied(nodes_.front(), rows().get()); }

    /// A row per child of the root; null if nothing has matched.
    [[nodiscard]] std::shared_ptr<const ResultRows> rows() const { return nodes_.front().childRows; }

private:
    using NodeId = PathMatcher::PathId;

    struct QueryNode {
        std::shared_ptr<const std::string> key;
        std::size_t maxMatches = 0;
        /// A query without steps matches nothing and only passes on to its children.
        bool hasSteps = false;
        NodeId parent = 0;
        std::size_t rowIndex = 0;
        std::vector<NodeId> children;
        /// The children's rows for the match that is still open: an element ends after what it contains.
        std::shared_ptr<ResultRows> childRows;
    };

    void addChildren(const XPathQuery& query, NodeId parent);
    [[nodiscard]] bool hasRoom(NodeId id) const;
    ResultRow& bindRow(NodeId id);
    ResultRows& openChildRows(NodeId id);
    void closeChildRows(NodeId id);
    [[nodiscard]] bool areChildrenSatisfied(const QueryNode& node, const ResultRows* childRows) const;

    PathMatcher& matcher_;
    /// Numbered like the matcher's paths; the root comes first.
    std::vector<QueryNode> nodes_;
};

}  // namespace tesk::util::xml
