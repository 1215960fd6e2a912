// The index prefixes under which the data holds values, whatever their fields. Loops skip the other prefixes.
// Owned by the store of one validation; not synchronised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {

/// Prefixes begin with the delivery layer. A `depth` d of 0 or more leaves layer d + 1 open in the prefixes that reach
/// beyond it, as does `IndexCode::kSemantic` on that layer.
class IndexPrefixRegistry {
public:
    static constexpr int kNoOpenLayer = -1;

    void add(std::int32_t lieferung, IndexSpan indices);
    bool contains(IndexSpan prefix, int depth) const;
    /// The smallest index above `after` by which the prefix goes on.
    std::optional<std::int32_t> nextIndex(IndexSpan prefix, std::int32_t after, int depth) const;

private:
    /// Node 0 is the root, which is no node's child, so 0 also stands for a missing child.
    class Tree {
    public:
        using Node = std::uint32_t;

        Node child(Node node, std::int32_t index) const;
        Node addChild(Node node, std::int32_t index);
        std::optional<std::int32_t> nextChild(Node node, std::int32_t after) const;
        /// Copies the subtree `from` of `source` below `to`, merging all indices of the layer `openLayer` levels down.
        void merge(Node to, const Tree& source, Node from, int openLayer);

    private:
        /// For each node its children, by index counted from `IndexCode::kNone`.
        std::vector<std::vector<Node>> children_{1};
    };

    const Tree& withOpenLayer(int layer) const;
    /// The tree and node that the prefix leads to; no tree if it is unknown.
    std::pair<const Tree*, Tree::Node> follow(IndexSpan prefix, int openLayer) const;

    Tree tree_;
    /// Built on first use, when all values are stored.
    mutable std::map<int, Tree> projections_;
};

}  // namespace vestrarules_54_0
