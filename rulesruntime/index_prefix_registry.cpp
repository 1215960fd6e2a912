/*
 * Stores each delivery index with its indices as a path in a tree and answers which prefixes exist
 * and how they go on. Queries walk down from the root in `follow`. If a layer is open, they walk a
 * projection instead, a copy of the tree in which that layer's nodes are merged under
 * `IndexCode::kAny`. A projection is built once and does not see later additions, so all values
 * must be added before the first such query.
 */
#include "rulesruntime/index_prefix_registry.h"

#include <utility>

namespace vestrarules_54_0 {
namespace {

/// The codes below `IndexCode::kNone` wrap around to slots that no node has.
std::size_t slotOf(std::int32_t index) {
    // `kNone` takes slot 0, `kAny` slot 2 and position 1 slot 3.
    return static_cast<std::size_t>(std::int64_t{index} - IndexCode::kNone);
}

}  // namespace

IndexPrefixRegistry::Tree::Node IndexPrefixRegistry::Tree::child(Node node, std::int32_t index) const {
    const std::vector<Node>& children = children_[node];
    return slotOf(index) < children.size() ? children[slotOf(index)] : 0;
}

IndexPrefixRegistry::Tree::Node IndexPrefixRegistry::Tree::addChild(Node node, std::int32_t index) {
    if (const Node known = child(node, index); known != 0) {
        return known;
    }
    const auto added = static_cast<Node>(children_.size());
    children_.emplace_back();
    // Taken only after `emplace_back`, which may move the outer vector and leave an earlier
    // reference dangling.
    std::vector<Node>& children = children_[node];
    children.resize(std::max(children.size(), slotOf(index) + 1));
    return children[slotOf(index)] = added;
}

std::optional<std::int32_t> IndexPrefixRegistry::Tree::nextChild(Node node, std::int32_t after) const {
    // With children at 1 and 4, an `after` of 1 gives 4, and an `after` of 4 gives nothing.
    for (std::int32_t index = std::max(after + 1, IndexCode::kNone); slotOf(index) < children_[node].size(); ++index) {
        if (child(node, index) != 0) {
            return index;
        }
    }
    return std::nullopt;
}

void IndexPrefixRegistry::Tree::merge(Node to, const Tree& source, Node from, int openLayer) {
    for (auto index = source.nextChild(from, IndexCode::kNone - 1); index; index = source.nextChild(from, *index)) {
        // `addChild` returns the known node for a repeated index, so siblings on the open layer
        // flow together. With layer 1 open, (-2, 1, 3) and (-2, 2, 5) become (-2, 0, 3) and (-2,
        // 0, 5). Below that layer the counter is negative and the indices stay as they are.
        merge(addChild(to, openLayer == 0 ? IndexCode::kAny : *index), source, source.child(from, *index),
              openLayer - 1);
    }
}

void IndexPrefixRegistry::add(std::int32_t lieferung, IndexSpan indices) {
    Tree::Node node = tree_.addChild(0, lieferung);
    for (const std::int32_t index : indices) {
        node = tree_.addChild(node, index);
    }
}

bool IndexPrefixRegistry::contains(IndexSpan prefix, int depth) const {
    const int layer = depth + 1;
    // A prefix that ends on the open layer with a real index is still checked for that index. With
    // depth 0, (-2, 3) needs the 3 to exist, while (-2, 3, 1) accepts any index in its place.
    const bool isOpen = depth >= 0 && layer < std::ssize(prefix)
                        && (layer + 1 < std::ssize(prefix) || prefix.back() == IndexCode::kSemantic);
    return !prefix.empty() && follow(prefix, isOpen ? layer : kNoOpenLayer).first != nullptr;
}

std::optional<std::int32_t> IndexPrefixRegistry::nextIndex(IndexSpan prefix, std::int32_t after, int depth) const {
    const bool isOpen = depth >= 0 && depth + 1 < std::ssize(prefix);
    const auto [tree, node] = follow(prefix, isOpen ? depth + 1 : kNoOpenLayer);
    return tree != nullptr ? tree->nextChild(node, after) : std::nullopt;
}

const IndexPrefixRegistry::Tree& IndexPrefixRegistry::withOpenLayer(int layer) const {
    // Map entries keep their address when others are added, so the tree pointer that `follow`
    // returns stays valid.
    const auto [projection, isNew] = projections_.try_emplace(layer);
    if (isNew) {
        projection->second.merge(0, tree_, 0, layer);
    }
    return projection->second;
}

std::pair<const IndexPrefixRegistry::Tree*, IndexPrefixRegistry::Tree::Node> IndexPrefixRegistry::follow(
    IndexSpan prefix, int openLayer) const {
    const Tree& tree = openLayer == kNoOpenLayer ? tree_ : withOpenLayer(openLayer);
    Tree::Node node = 0;
    for (std::size_t layer = 0; layer < prefix.size(); ++layer) {
        node = tree.child(node, std::cmp_equal(layer, openLayer) ? IndexCode::kAny : prefix[layer]);
        if (node == 0) {
            return {nullptr, 0};
        }
    }
    return {&tree, node};
}

}  // namespace vestrarules_54_0
