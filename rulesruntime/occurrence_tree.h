// What one validation knows about every field and group occurrence, in a tree that follows the form's.
// Owned by the store. All nodes and texts live in one arena; a look-up costs one step for each layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/meta/form_element.h"
#include "rulesruntime/values/decimal.h"

namespace vestrarules_54_0 {

class FeldWertEintrag {
public:
    /// A date field's value: nothing if its year is left open.
    using Date = std::optional<boost::posix_time::ptime>;
    using Parsed = std::variant<std::monostate, Decimal, Date>;

    /// As the sender wrote it; messages show this.
    std::string_view deliveredText() const { return {texts_, deliveredSize_}; }
    /// As the field's format converts it; rules read this.
    std::string_view internalText() const {
        return internalSize_ == kSameText ? deliveredText() : std::string_view(texts_ + deliveredSize_, internalSize_);
    }
    /// The internal text of a number or date field, parsed.
    const Parsed& parsed() const { return parsed_; }

private:
    friend class OccurrenceTree;

    static constexpr std::uint32_t kSameText = std::numeric_limits<std::uint32_t>::max();

    const char* texts_ = nullptr;
    std::uint32_t deliveredSize_ = 0;
    std::uint32_t internalSize_ = kSameText;
    Parsed parsed_;
};

/// A group has one child for each of its elements in the form. That child is the occurrence of an element that cannot
/// repeat; for one that can, it is a list whose children are the repetitions, up to the last that holds anything.
struct Occurrence {
    Occurrence* children = nullptr;
    const FeldWertEintrag* entry = nullptr;
    std::uint32_t childCount = 0;
    /// A value is stored here or below.
    bool holdsValue = false;
    /// The value had a formal error.
    bool isRejected = false;
    /// A value below had one.
    bool holdsRejected = false;

    /// Null beyond the last, and for a negative position.
    const Occurrence* childAt(std::int32_t position) const {
        return static_cast<std::uint32_t>(position) < childCount ? &children[position] : nullptr;
    }

    /// One step towards an element: the occurrence with this index on a layer of its path, or null.
    const Occurrence* child(const FormElement& towards, std::size_t layer, std::int32_t index) const {
        const Occurrence* slot = childAt(towards.route[layer]);
        if (towards.maxIndices[layer] == 1) {
            return index == 1 ? slot : nullptr;
        }
        return slot != nullptr ? slot->childAt(index - 1) : nullptr;
    }
};

class OccurrenceTree {
public:
    explicit OccurrenceTree(std::size_t formPartCount) : formPartCount_(formPartCount) {}

    /// The node above the form parts of one delivery, or null.
    const Occurrence* root(std::int32_t lieferung) const {
        return slotOf(lieferung) < roots_.size() ? &roots_[slotOf(lieferung)] : nullptr;
    }
    /// Null if nothing is known at or below the occurrence.
    const Occurrence* find(const FormElement& element, std::int32_t lieferung, IndexSpan indices) const;

    /// The occurrence, created if need be; `markGroup` is called for each group above it, outermost first.
    /// The indices lie within the element's limits. References to occurrences stay valid until the next call.
    template <class MarkGroup>
    Occurrence& reach(const FormElement& element, std::int32_t lieferung, IndexSpan indices, MarkGroup markGroup) {
        Occurrence* occurrence = &makeRoot(lieferung);
        for (std::size_t layer = 0; layer < indices.size(); ++layer) {
            if (layer > 0) {
                markGroup(*occurrence);
            }
            if (occurrence->childCount == 0) {
                resize(*occurrence, layer == 0 ? formPartCount_ : element.ancestor(layer).children.size());
            }
            occurrence = &occurrence->children[element.route[layer]];
            if (element.maxIndices[layer] != 1) {
                occurrence = &makeRepetition(*occurrence, static_cast<std::uint32_t>(indices[layer]));
            }
        }
        return *occurrence;
    }

    /// An entry with copies of the texts that lives as long as the tree.
    const FeldWertEintrag* keep(std::string_view deliveredText, std::string_view internalText,
                                const FeldWertEintrag::Parsed& parsed);

private:
    static std::size_t slotOf(std::int32_t lieferung) {
        return static_cast<std::size_t>(std::int64_t{lieferung} - IndexCode::kNone);
    }

    template <class T>
    T* allocate(std::size_t count);
    Occurrence& makeRoot(std::int32_t lieferung);
    Occurrence& makeRepetition(Occurrence& list, std::uint32_t index);
    /// Moves the node's children to a block with room for `capacity`, all of which then count.
    void resize(Occurrence& node, std::size_t capacity);

    std::size_t formPartCount_;
    std::pmr::monotonic_buffer_resource arena_;
    std::vector<Occurrence> roots_;
};

}  // namespace vestrarules_54_0
