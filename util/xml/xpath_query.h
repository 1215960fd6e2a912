// A tree of XPath-like queries that says what a caller wants from a document.
// A plain value that owns its children; threads may share a constant one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tesk::util::xml {

/// A path is made of steps separated by '/': "name", "name[2]", "@attribute", and "//" for any number of levels.
/// Names are local names. A child's path is relative to a match of its parent.
class XPathQuery {
public:
    static constexpr std::int32_t kUnlimited = -1;

    /// The root of a query tree.
    XPathQuery() = default;
    /// A query to be added to a root or to another query.
    XPathQuery(std::string path, std::int32_t maxMatches) : path_(std::move(path)), maxMatches_(maxMatches) {}
    /// A root whose only child is an unlimited query for `path`.
    explicit XPathQuery(std::string path) { add({std::move(path), kUnlimited}); }

    /// A root whose only child is `query`.
    [[nodiscard]] static XPathQuery rootOf(XPathQuery query) {
        XPathQuery root;
        root.add(std::move(query));
        return root;
    }

    /// Returns the index of the child's row in the results.
    std::size_t add(XPathQuery child) {
        children_.push_back(std::move(child));
        return children_.size() - 1;
    }
    std::size_t addChild(XPathQuery child) { return add(std::move(child)); }

    [[nodiscard]] const std::string& getPath() const { return path_; }
    [[nodiscard]] std::int32_t getMaxMatches() const { return maxMatches_; }
    [[nodiscard]] const std::vector<XPathQuery>& getChildren() const { return children_; }

private:
    std::string path_ = "/";
    std::int32_t maxMatches_ = kUnlimited;
    std::vector<XPathQuery> children_;
};

}  // namespace tesk::util::xml
