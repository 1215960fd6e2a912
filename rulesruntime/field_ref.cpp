/*
 * Builds, orders and resolves references to form fields whose indices may be ranges or
 * placeholders. A builder edits a draft, and its build derives the flags and counts that depend on
 * the finished ranges. createIdentifier combines a reference with the state of an iteration into
 * one identifier. The lower and upper bounds lie in two lists that grow together; entry 0 is the
 * first range, which several methods treat apart from the rest.
 */
#include "rulesruntime/field_ref.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace vestrarules_54_0 {
namespace {

bool isSemanticCode(std::int32_t index) {
    return index == IndexCode::kEachKey || index == IndexCode::kSemantic;
}

/// An absent template comes first.
bool isBefore(const SemanticIndexTemplate* a, const SemanticIndexTemplate* b) {
    // The null test on b comes first, so two absent templates count as equal and an absent one is
    // not dereferenced.
    return b != nullptr && (a == nullptr || *a < *b);
}

}  // namespace

// Owns nothing, so that making an unset reference costs nothing either.
FieldRef::FieldRef() {
    static const Body kUnset;
    // The aliasing constructor, given the still empty body_, yields a pointer to kUnset without a
    // control block. Nothing is allocated or counted, yet body_ can be dereferenced.
    body_ = std::shared_ptr<const Body>(body_, &kUnset);
}

// Positions leave out entry 0. With three entries, positions 0 and 1 give entries 1 and 2, and
// position 2 throws.
IndexRange FieldRef::getRange(std::size_t position) const {
    if (position + 1 >= body_->from.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return {body_->from[position + 1], body_->to[position + 1]};
}

std::vector<IndexRange> FieldRef::getRanges() const {
    std::vector<IndexRange> ranges = getAllRanges();
    // Needs at least one entry, since erasing from an empty vector is undefined.
    ranges.erase(ranges.begin());
    return ranges;
}

std::vector<IndexRange> FieldRef::getAllRanges() const {
    std::vector<IndexRange> ranges;
    for (std::size_t layer = 0; layer < body_->from.size(); ++layer) {
        ranges.push_back({body_->from[layer], body_->to[layer]});
    }
    return ranges;
}

// Compares key, ranges, template and then mapping, mode and context flag. The filter is not
// compared here, and neither are the values that build derives.
bool FieldRef::operator<(const FieldRef& other) const {
    if (getKey() != other.getKey()) {
        return getKey() < other.getKey();
    }
    // The bounds are compared in place first, so the lists of ranges are built only when they
    // decide the order.
    if (body_->from != other.body_->from || body_->to != other.body_->to) {
        return getAllRanges() < other.getAllRanges();
    }
    if (isBefore(body_->semanticTemplate.get(), other.body_->semanticTemplate.get())) {
        return true;
    }
    // Reached when this template does not come first. If the other does not either, the two are
    // equivalent and the remaining fields decide.
    return !isBefore(other.body_->semanticTemplate.get(), body_->semanticTemplate.get())
           && std::tie(body_->mapping, body_->mode, body_->usesContext)
                  < std::tie(other.body_->mapping, other.body_->mode, other.body_->usesContext);
}

// An identifier is turned into a reference, so that resolve can combine it with a state later. A
// text is kept as it is, and anything else gives an empty template.
SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
    if (spec.isByIdentifier()) {
        return SemanticIndexTemplate(fieldRefFromIdentifier(*spec.getIdentifier()));
    }
    return spec.isByText() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& state) const {
    if (kind_ == Kind::ByReference && !state.isEmpty()) {
        // The reference may have a template of its own, which createIdentifier resolves in turn
        // through this method.
        return SemanticIndexSpec(createIdentifier(reference_, state));
    }
    return spec_;
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    return spec_ != other.spec_ ? spec_ < other.spec_ : reference_ < other.reference_;
}

// Keeps element, ranges, mapping, mode and context flag of the reference, but template and filter
// must be set again if wanted.
FieldRefBuilder::FieldRefBuilder(const FieldRef& reference) : draft_(*reference.body_) {
    draft_.semanticTemplate = nullptr;
    draft_.filter = nullptr;
}

FieldRefBuilder& FieldRefBuilder::setFieldKey(const FormElement& element) {
    draft_.element = &element;
    return *this;
}

FieldRefBuilder& FieldRefBuilder::setMode(int mode) {
    draft_.mode = mode != 0 ? FieldRef::Mode::Field : FieldRef::Mode::Path;
    return *this;
}

// Overwrites entry 0, which must already exist, whereas addIndexRange appends a further layer.
FieldRefBuilder& FieldRefBuilder::setFirstRange(std::int32_t from, std::int32_t to) {
    draft_.from[0] = from;
    draft_.to[0] = to;
    return *this;
}

FieldRefBuilder& FieldRefBuilder::addIndexRange(std::int32_t from, std::int32_t to) {
    draft_.from.push_back(from);
    draft_.to.push_back(to);
    return *this;
}

FieldRefBuilder& FieldRefBuilder::setMapping(std::string_view mapping) {
    draft_.mapping = mapping;
    return *this;
}

FieldRefBuilder& FieldRefBuilder::setFilter(const FilterPredicate* filter) {
    draft_.filter = filter;
    return *this;
}

FieldRefBuilder& FieldRefBuilder::setTemplate(SemanticIndexTemplate semanticTemplate) {
    // An empty template is stored as null, because build and the comparison recognise a missing
    // template by the null pointer.
    draft_.semanticTemplate = semanticTemplate.isNone()
                                  ? nullptr
                                  : std::make_shared<const SemanticIndexTemplate>(std::move(semanticTemplate));
    return *this;
}

FieldRefBuilder& FieldRefBuilder::setContextFlag(bool usesContext) {
    draft_.usesContext = usesContext;
    return *this;
}

// Leaves entry 0 alone. Only the lower bound is tested, but both are replaced: with index 5, a
// layer whose lower bound is kCurrent becomes 5 to 5.
FieldRefBuilder& FieldRefBuilder::replaceCurrentIndices(std::int32_t index) {
    for (std::size_t layer = 1; layer < draft_.from.size(); ++layer) {
        if (draft_.from[layer] == IndexCode::kCurrent) {
            draft_.from[layer] = draft_.to[layer] = index;
        }
    }
    return *this;
}

FieldRef FieldRefBuilder::build() const {
    // Works on a copy, so the builder can be changed and used again.
    FieldRef::Body body = draft_;
    const IndexVector& from = body.from;
    const IndexVector& to = body.to;
    if (body.mode == FieldRef::Mode::Unset) {
        body.mode = FieldRef::Mode::Path;
    }
    body.repeatable = from != to;
    body.combinationCount = combinationCount(from, to);
    // Requires one entry for each layer of the element plus entry 0, and nothing that needs a
    // context or a semantic value. A kCurrent index does not rule it out.
    body.positional = body.element != nullptr && from.size() == body.element->layerCount() + 1 && !body.usesContext
                      && !body.semanticTemplate && std::ranges::none_of(from, isSemanticCode);

    // The first entry whose bounds differ. If none do, this equals from.size(), so the test of
    // body.repeatable below must come before from[layer] is read.
    const auto layer = static_cast<std::size_t>(std::ranges::mismatch(from, to).in1 - from.begin());
    // Exactly one entry may vary, from 1 or higher upwards. Bounds {1, 2, 1} and {1, 4, 1} differ
    // at entry 1 alone, where 4 - 2 = 2 means three rows. The lower limit of 1 also keeps the
    // subtraction from overflowing.
    const bool isShortList = body.positional && body.repeatable && body.filter == nullptr && from[layer] >= 1
                             && from[layer] < to[layer] && to[layer] - from[layer] < kSmallDomainSize
                             && (layer + 1 == from.size() || indicesEqualFrom(from, to, layer + 1));
    // A list that varies in entry 0 yields 0 too, the same value as no short list.
    body.rowLayer = isShortList ? static_cast<std::uint32_t>(layer) : 0;
    return FieldRef(std::move(body));
}

// Multiplies the sizes of all ranges: 1 to 1, 1 to 3 and 2 to 3 give 1 * 3 * 2 = 6, and no ranges
// give 1. The subtraction is done in 64 bits, and a product that does not fit is reported as the
// largest value.
std::int64_t combinationCount(IndexSpan from, IndexSpan to) {
    std::int64_t count = 1;
    for (std::size_t layer = 0; layer < from.size(); ++layer) {
        if (__builtin_mul_overflow(count, std::int64_t{to[layer]} - from[layer] + 1, &count)) {
            return std::numeric_limits<std::int64_t>::max();
        }
    }
    return count;
}

// The Lieferung becomes entry 0 and the indices follow it. No template is set, so a semantic value
// of the identifier is not carried over.
FieldRef fieldRefFromIdentifier(const RtInternalIdentifier& identifier) {
    FieldRefBuilder builder;
    builder.setFieldKey(identifier.getElement())
        .setMode(identifier.getElement().isField ? 1 : 0)
        .setMapping(identifier.getMapping())
        .setFirstIndex(identifier.getLieferung());
    for (const std::int32_t index : identifier.getIndices()) {
        builder.addIndex(index);
    }
    return builder.build();
}

// A layer whose lower bound is kCurrent gets the state's index for that layer as both bounds; the
// others stay as given.
std::vector<IndexRange> resolveLayerSpec(std::span<const IndexRange> ranges, IndexSpan stateIndices) {
    std::vector<IndexRange> resolved(ranges.begin(), ranges.end());
    for (std::size_t layer = 0; layer < resolved.size(); ++layer) {
        if (resolved[layer].from == IndexCode::kCurrent) {
            resolved[layer].from = resolved[layer].to = currentIndex(stateIndices, layer);
        }
    }
    return resolved;
}

RtInternalIdentifier createIdentifier(const FieldRef& reference, const IterationState& state) {
    // Indices and semantic value are both taken from this one state, so they belong together.
    const IterationState& at = state.selfOrContext(reference.usesContext());
    IndexVector indices = reference.getLowerBounds();
    bool isSemantic = false;
    for (std::size_t layer = 0; layer < indices.size(); ++layer) {
        std::int32_t& index = indices[layer];
        // Entry 0 is exempt: if it is a range, its lower bound is used.
        if (layer > 0 && index != reference.getUpperBounds()[layer]) {
            throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
        }
        if (index == IndexCode::kCurrent) {
            index = currentIndex(at.getIndices(), layer);
        } else if (index == IndexCode::kEachKey) {
            // An identifier names a single occurrence, so the code for each key becomes the one
            // for a semantic index, whose value is settled below.
            index = IndexCode::kSemantic;
        }
        isSemantic = isSemantic || index == IndexCode::kSemantic;
    }
    SemanticIndexSpec spec = reference.getTemplate() ? reference.getTemplate()->resolve(at) : SemanticIndexSpec();
    // The reference's own template takes precedence. The state's value steps in only if an index
    // is semantic and the template gave nothing.
    if (isSemantic && spec.isNone()) {
        spec = SemanticIndexSpec(at.getSemanticValue());
    }
    return {reference.getElement(), indices, std::move(spec), reference.getMapping()};
}

// Takes all indices from the state instead of a reference. A spec passed in is kept; the state's
// semantic value replaces only an empty one, and only if a kEachKey index was found.
RtInternalIdentifier createIdentifier(const FormElement& element, const IterationState& state,
                                      const std::string& mapping, SemanticIndexSpec spec) {
    IndexVector indices = state.getIndices();
    if (auto* const keyed = std::ranges::find(indices, IndexCode::kEachKey); keyed != indices.end()) {
        *keyed = IndexCode::kSemantic;
        if (spec.isNone()) {
            spec = SemanticIndexSpec(state.getSemanticValue());
        }
    }
    return {element, indices, std::move(spec), mapping};
}

}  // namespace vestrarules_54_0
