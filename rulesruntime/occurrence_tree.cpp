/*
 * Looks up and grows the tree of occurrences. The roots lie in a vector, everything below them in
 * the arena. `reach` creates a path through `makeRoot`, `resize` and `makeRepetition`, while
 * `find` follows the same path and creates nothing. A block that was outgrown stays in the arena
 * until the tree ends.
 */
#include "rulesruntime/occurrence_tree.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <type_traits>

namespace vestrarules_54_0 {

const Occurrence* OccurrenceTree::find(const FormElement& element, std::int32_t lieferung, IndexSpan indices) const {
    // A path needs exactly one index for each layer; otherwise nothing is found.
    const Occurrence* occurrence = indices.size() == element.layerCount() ? root(lieferung) : nullptr;
    for (std::size_t layer = 0; occurrence != nullptr && layer < indices.size(); ++layer) {
        occurrence = occurrence->child(element, layer, indices[layer]);
    }
    return occurrence;
}

template <class T>
T* OccurrenceTree::allocate(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "the arena runs no destructors");
    T* items = std::pmr::polymorphic_allocator<T>(&arena_).allocate(count);
    // Runs member initialisers, so new nodes start empty; plain characters stay uninitialised.
    std::uninitialized_default_construct_n(items, count);
    return items;
}

const FeldWertEintrag* OccurrenceTree::keep(std::string_view deliveredText, std::string_view internalText,
                                            const FeldWertEintrag::Parsed& parsed) {
    auto* entry = allocate<FeldWertEintrag>(1);
    const bool differ = internalText != deliveredText;
    // Both texts share one block, the internal one behind the delivered one. Equal texts are
    // stored once, and `internalSize_` keeps its marker.
    char* texts = allocate<char>(deliveredText.size() + (differ ? internalText.size() : 0));
    std::ranges::copy(deliveredText, texts);
    if (differ) {
        std::ranges::copy(internalText, texts + deliveredText.size());
        entry->internalSize_ = static_cast<std::uint32_t>(internalText.size());
    }
    entry->texts_ = texts;
    entry->deliveredSize_ = static_cast<std::uint32_t>(deliveredText.size());
    entry->parsed_ = parsed;
    return entry;
}

Occurrence& OccurrenceTree::makeRoot(std::int32_t lieferung) {
    roots_.resize(std::max(roots_.size(), slotOf(lieferung) + 1));
    return roots_[slotOf(lieferung)];
}

// A list has room for the power of two at or above its length.
Occurrence& OccurrenceTree::makeRepetition(Occurrence& list, std::uint32_t index) {
    if (index > list.childCount) {
        // With 5 repetitions there is room for 8, so index 7 only raises the count and index 9
        // gets a block of 16. An empty list has no block, though `bit_ceil(0)` is 1.
        if (list.childCount == 0 || index > std::bit_ceil(list.childCount)) {
            resize(list, std::bit_ceil(index));
        }
        // Also undoes the count that `resize` set to the full capacity.
        list.childCount = index;
    }
    return list.children[index - 1];
}

void OccurrenceTree::resize(Occurrence& node, std::size_t capacity) {
    auto* children = allocate<Occurrence>(capacity);
    std::copy_n(node.children, node.childCount, children);
    node.children = children;
    node.childCount = static_cast<std::uint32_t>(capacity);
}

}  // namespace vestrarules_54_0
