// How a rule names what it reads: a field or group, and for each layer an index, an index code or a range.
// References are immutable values over the meta data; threads may share them.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/index_vector.h"
#include "rulesruntime/internal_identifier.h"
#include "rulesruntime/iteration_state.h"

namespace vestrarules_54_0 {

class IMetaDataValidierung;
class RuntimeController;
class SemanticIndexTemplate;

/// One layer of a reference; both ends belong to it.
struct IndexRange {
    std::int32_t from = 0;
    std::int32_t to = 0;

    friend bool operator==(IndexRange, IndexRange) = default;
    friend std::strong_ordering operator<=>(IndexRange, IndexRange) = default;  // NOLINT(*-use-nullptr)
};

/// Narrows a range to some of its occurrences.
class FilterPredicate {
public:
    virtual ~FilterPredicate() = default;

    /// `state` is the candidate's, with the rule's state as its context. The controller is an argument so that one
    /// filter can serve every run.
    virtual bool test(RuntimeController& controller, const IterationState& state) const = 0;
};

class FieldRef {
public:
    /// A reference to nothing, for calls that need none.
    FieldRef();

    const FormElement& getElement() const { return *body_->element; }
    std::string_view getKey() const { return body_->element != nullptr ? body_->element->name : std::string_view(); }
    /// The lower and the upper end of every layer, the delivery layer first.
    const IndexVector& getLowerBounds() const { return body_->from; }
    const IndexVector& getUpperBounds() const { return body_->to; }
    IndexRange getFirstRange() const { return {body_->from.front(), body_->to.front()}; }
    /// A layer after the delivery layer. Throws `std::out_of_range` beyond the last.
    IndexRange getRange(std::size_t position) const;
    std::vector<IndexRange> getRanges() const;
    std::vector<IndexRange> getAllRanges() const;
    const std::shared_ptr<const SemanticIndexTemplate>& getTemplate() const { return body_->semanticTemplate; }
    const std::string& getMapping() const { return body_->mapping; }
    const FilterPredicate* getFilter() const { return body_->filter; }

    /// How many occurrences the ranges cover, whether or not the data holds them.
    std::int64_t getCombinationCount() const { return body_->combinationCount; }

    bool isUnset() const { return body_->mode == Mode::Unset; }
    /// Whether the last layer is the field's own row.
    bool isField() const { return body_->mode == Mode::Field; }
    /// Whether some layer covers more than one index.
    bool isRepeatable() const { return body_->repeatable; }
    bool isFiltered() const { return body_->repeatable && body_->filter != nullptr; }
    /// Whether the reference is resolved against a state's context instead of the state itself.
    bool usesContext() const { return body_->usesContext; }
    /// Whether the state's positions are all it takes to resolve the reference: no key, no context.
    bool isPositional() const { return body_->positional; }
    /// The layer of the range, if this is a positional, unfiltered reference to the rows of one short list; else 0.
    std::size_t getRowLayer() const { return body_->rowLayer; }

    bool operator<(const FieldRef& other) const;

private:
    friend class FieldRefBuilder;

    enum class Mode : std::uint8_t { Unset = 0, Field = 1, Path = 2 };

    struct Body {
        const FormElement* element = nullptr;
        Mode mode = Mode::Unset;
        bool repeatable = false;
        bool usesContext = false;
        bool positional = false;
        std::uint32_t rowLayer = 0;
        IndexVector from{0};
        IndexVector to{0};
        std::int64_t combinationCount = 1;
        const FilterPredicate* filter = nullptr;
        std::shared_ptr<const SemanticIndexTemplate> semanticTemplate;
        std::string mapping;
    };

    explicit FieldRef(Body body) : body_(std::make_shared<const Body>(std::move(body))) {}

    /// Shared by all copies, since many rules read the same field.
    std::shared_ptr<const Body> body_;
};

using FieldRefs = std::span<const FieldRef>;

/// How a reference finds the key of its semantic layer.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    /// The key is the value of another field.
    explicit SemanticIndexTemplate(FieldRef reference) : kind_(Kind::ByReference), reference_(std::move(reference)) {}
    /// The key is the same at every state.
    explicit SemanticIndexTemplate(SemanticIndexSpec spec) : kind_(Kind::Fixed), spec_(std::move(spec)) {}
    explicit SemanticIndexTemplate(std::string_view key) : SemanticIndexTemplate(SemanticIndexSpec(key)) {}

    static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);
    /// Reads a key between double quotes, or a reference in its text form.
    static SemanticIndexTemplate parse(const IMetaDataValidierung& meta, std::string_view text);

    bool isNone() const { return kind_ == Kind::None; }
    const FieldRef& getReference() const { return reference_; }
    SemanticIndexSpec resolve(const IterationState& state) const;

    bool operator<(const SemanticIndexTemplate& other) const;

private:
    enum class Kind : std::int32_t { None = 0, ByReference = 1, Fixed = 2 };

    Kind kind_ = Kind::None;
    SemanticIndexSpec spec_;
    FieldRef reference_;
};

class FieldRefBuilder {
public:
    FieldRefBuilder() = default;
    /// Takes over all but the template and the filter.
    explicit FieldRefBuilder(const FieldRef& reference);

    FieldRefBuilder& setFieldKey(const FormElement& element);
    /// Any mode but 0 says that the key names a field.
    FieldRefBuilder& setMode(int mode);
    FieldRefBuilder& setFirstIndex(std::int32_t index) { return setFirstRange(index, index); }
    FieldRefBuilder& setFirstRange(std::int32_t from, std::int32_t to);
    FieldRefBuilder& addIndex(std::int32_t index) { return addIndexRange(index, index); }
    FieldRefBuilder& addIndexRange(std::int32_t from, std::int32_t to);
    FieldRefBuilder& setMapping(std::string_view mapping);
    /// The filter must outlive the reference.
    FieldRefBuilder& setFilter(const FilterPredicate* filter);
    FieldRefBuilder& setTemplate(SemanticIndexTemplate semanticTemplate);
    FieldRefBuilder& setContextFlag(bool usesContext);
    /// Puts `index` on every layer that follows the loop.
    FieldRefBuilder& replaceCurrentIndices(std::int32_t index);

    FieldRef build() const;

private:
    FieldRef::Body draft_;
};

/// A walk of more combinations than this skips the index prefixes under which nothing is stored.
inline constexpr std::int64_t kSmallDomainSize = 100;

/// The number of index combinations between two bounds.
std::int64_t combinationCount(IndexSpan from, IndexSpan to);

/// Reads the text form `key@r0@…@rn->mapping#template`, where a layer is "e", an index, an index code or "from-to".
FieldRef parseFieldRef(const IMetaDataValidierung& meta, std::string_view text);

FieldRef fieldRefFromIdentifier(const RtInternalIdentifier& identifier);

/// The ranges with the state's index on every layer that follows the loop.
/// Throws `std::invalid_argument` if the state has no such layer.
std::vector<IndexRange> resolveLayerSpec(std::span<const IndexRange> ranges, IndexSpan stateIndices);

/// The state's index on a layer that a reference leaves to the loop. Throws like `resolveLayerSpec`.
inline std::int32_t currentIndex(IndexSpan stateIndices, std::size_t layer) {
    if (layer >= stateIndices.size()) [[unlikely]] {
        throw std::invalid_argument(
            "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    return stateIndices[layer];
}

/// The one occurrence that a reference names at a state. Throws `std::invalid_argument` for a range.
RtInternalIdentifier createIdentifier(const FieldRef& reference, const IterationState& state);

/// The occurrence of an element at the state's own indices.
RtInternalIdentifier createIdentifier(const FormElement& element, const IterationState& state,
                                      const std::string& mapping = {}, SemanticIndexSpec spec = {});

}  // namespace vestrarules_54_0
