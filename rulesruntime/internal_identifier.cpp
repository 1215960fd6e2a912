/*
 * Gives occurrences their hash and total order, and relates patterns with open indices to other
 * occurrences. Hash and order use the same parts and both leave out the mapping, so identifiers
 * that differ only there are equal and hash alike. An identifier and its semantic index call each
 * other for both, down to an occurrence whose key is not taken from another one. The pattern
 * functions do not look at the semantic index when they compare.
 */
#include "rulesruntime/internal_identifier.h"

#include <span>

namespace vestrarules_54_0 {
namespace {

// The 32-bit FNV-1a hash; the unsigned product wraps by design.
std::uint32_t fnv1a(std::span<const std::byte> bytes) {
    std::uint32_t hash = 2166136261U;
    for (const std::byte byte : bytes) {
        hash = (hash ^ std::to_integer<std::uint32_t>(byte)) * 16777619U;
    }
    return hash;
}

std::uint32_t hashText(std::string_view text) {
    return fnv1a(std::as_bytes(std::span(text)));
}

template <class Word>
std::uint32_t hashWord(Word word) {
    return fnv1a(std::as_bytes(std::span(&word, 1)));
}

std::uint32_t combine(std::uint32_t seed, std::uint32_t value) {
    // The shifted seed makes the order of the parts count, so the indices (1, 2) and (2, 1)
    // generally hash differently.
    return seed ^ (value + 0x9e3779b9U + (seed << 6U) + (seed >> 2U));
}

/// `fits` is asked for each layer of the element, with the pattern's and the identifier's index.
template <class Fits>
bool matchesBy(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier, Fits fits) {
    const IndexVector& wanted = pattern.getIndices();
    const IndexVector& actual = identifier.getIndices();
    // The sizes must agree before the loop, which reads both vectors at the same layer.
    if (pattern.getName() != identifier.getName() || wanted.size() != actual.size()
        || (pattern.getLieferung() != IndexCode::kAny && pattern.getLieferung() != identifier.getLieferung())) {
        return false;
    }
    for (std::size_t layer = 0; layer < wanted.size(); ++layer) {
        if (wanted[layer] != IndexCode::kAny && !fits(layer, wanted[layer], actual[layer])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The identifier is copied, so the argument need not live on; copies of the spec share that one
// constant object.
SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : kind_(Kind::ByIdentifier), identifier_(std::make_shared<const RtInternalIdentifier>(identifier)) {}

std::uint32_t SemanticIndexSpec::hash() const {
    if (isNone()) {
        return 0;
    }
    return combine(0, isByText() ? hashText(text_) : hashWord(identifier_->hash()));
}

std::strong_ordering SemanticIndexSpec::operator<=>(const SemanticIndexSpec& other) const {
    if (kind_ != other.kind_) {
        return kind_ <=> other.kind_;
    }
    // Both kinds are equal here, so if this side has an identifier to dereference, so does the
    // other.
    return isByIdentifier() ? *identifier_ <=> *other.identifier_ : text_ <=> other.text_;
}

IndexVector RtInternalIdentifier::getFullIndices() const {
    IndexVector full{lieferung_};
    full.append(indices_);
    return full;
}

// `position` counts without the delivery layer and must exist. The result drops the semantic
// index, since the layer now holds a position, but keeps the mapping.
RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t position, std::int32_t index) const {
    RtInternalIdentifier result(*element_, lieferung_, indices_, {}, mapping_);
    result.indices_[position] = index;
    return result;
}

std::uint32_t RtInternalIdentifier::hash() const {
    std::uint32_t ofIndices = 0;
    for (const std::int32_t index : indices_) {
        ofIndices = combine(ofIndices, hashWord(index));
    }
    std::uint32_t result = 0;
    for (const std::uint32_t part : {hashText(getName()), ofIndices, hashWord(lieferung_), hashWord(spec_.hash())}) {
        result = combine(result, part);
    }
    return result;
}

// The length of the name outranks its spelling, so "Zz" comes before "Abc". Code that searches a
// sorted collection by ranges depends on this order of the parts.
std::strong_ordering RtInternalIdentifier::operator<=>(const RtInternalIdentifier& other) const {
    for (const std::strong_ordering order :
         {getName().size() <=> other.getName().size(), indices_.size() <=> other.indices_.size(),
          lieferung_ <=> other.lieferung_, indices_ <=> other.indices_, getName() <=> other.getName()}) {
        if (std::is_neq(order)) {
            return order;
        }
    }
    return spec_ <=> other.spec_;
}

// The wildcard works in one direction: an open index in the identifier fits only an open one in
// the pattern.
bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
    return matchesBy(pattern, identifier,
                     [](std::size_t, std::int32_t wanted, std::int32_t actual) { return wanted == actual; });
}

bool matchesWithinLimits(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
    return matchesBy(pattern, identifier, [&](std::size_t layer, std::int32_t wanted, std::int32_t actual) {
        // With limits {1, 5}, the pattern (1, 2) fits (0, 2), but the pattern (1, 1) does not fit
        // (1, 0). A layer without a limit entry counts as repeatable.
        const IndexVector& limits = pattern.getElement().maxIndices;
        return wanted == actual
               || (wanted == 1 && actual == IndexCode::kAny && layer < limits.size() && limits[layer] == 1);
    });
}

// The delivery layer takes part too: (0, 1, 0) completed from (3, 1, 4) gives (3, 1, 4), while (3,
// 2, 4) contradicts it. Names are not compared, and the identifier needs at least as many layers
// as the pattern.
std::optional<RtInternalIdentifier> completeFrom(const RtInternalIdentifier& pattern,
                                                 const RtInternalIdentifier& identifier) {
    IndexVector completed = pattern.getFullIndices();
    const IndexVector source = identifier.getFullIndices();
    for (std::size_t layer = 0; layer < completed.size(); ++layer) {
        if (completed[layer] == IndexCode::kAny) {
            completed[layer] = source[layer];
        } else if (source[layer] != IndexCode::kAny && source[layer] != completed[layer]) {
            return std::nullopt;
        }
    }
    return RtInternalIdentifier(pattern.getElement(), completed, pattern.getSemanticIndexSpec(), pattern.getMapping());
}

std::optional<RtInternalIdentifier> containerIdentifier(const RtInternalIdentifier& identifier) {
    const FormElement* group = identifier.getElement().parent;
    if (group == nullptr) {
        return std::nullopt;
    }
    IndexVector indices = identifier.getIndices();
    // (1, 3, 2) leads to (1, 3), but a single index is kept, so (1) stays (1).
    if (indices.size() > 1) {
        indices.pop_back();
    }
    return RtInternalIdentifier(*group, identifier.getLieferung(), std::move(indices));
}

}  // namespace vestrarules_54_0
