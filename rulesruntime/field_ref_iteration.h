// Walks over every occurrence that field references cover at one state, the empty ones included.
// They live within one operation of the controller and borrow it and the state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rulesruntime/field_ref.h"
#include "rulesruntime/iteration_domain.h"

namespace vestrarules_54_0 {

class FieldRefIteration;

class FieldRefIdentifierIterator {
public:
    /// The iteration must outlive the iterator.
    explicit FieldRefIdentifierIterator(const FieldRefIteration& iteration);

    bool hasNext() const { return combinations_.hasNext(); }
    RtInternalIdentifier next();

private:
    const FieldRefIteration* iteration_;
    IterationDomainIterator combinations_;
};

class FieldRefIteration {
public:
    FieldRefIteration(const FieldRef& reference, const IterationState& state, RuntimeController& controller);
    FieldRefIteration(const RtInternalIdentifier& identifier, const IterationState& state);

    /// Throws `std::runtime_error` if there is none.
    RtInternalIdentifier firstIdentifier() const;
    FieldRefIdentifierIterator iterator() const { return FieldRefIdentifierIterator(*this); }

    std::int64_t combinationCount() const { return domain_.combinationCount(); }
    std::size_t layerCount() const { return domain_.layerCount(); }
    bool isField() const { return isField_; }
    bool isRangeAt(std::size_t layer) const { return domain_.isRangeAt(layer); }
    bool isLayer0Range() const { return isRangeAt(0); }

    // Each of these lowers range ends to what the store holds, and says whether it lowered any.
    bool clampEnd(std::size_t layer, std::int32_t max) { return domain_.clampEnd(layer, max); }
    bool clampLayer0(const RuntimeState& store);
    bool clampLast(const RuntimeState& store);
    bool clampAll(const RuntimeState& store, std::size_t fromLayer);
    /// Every layer, the delivery layer by the deliveries of the element's own form part.
    bool cap(const RuntimeState& store);

    void fixLayer(std::size_t layer, std::int32_t index) { domain_.fixLayer(layer, index); }
    void attachRegistryIfLarge(const RuntimeState& store);

private:
    friend class FieldRefIdentifierIterator;

    RtInternalIdentifier identifierAt(const IterationState& combination, const IterationState& templateState) const;

    const FormElement* element_;
    IterationDomain domain_;
    std::shared_ptr<const SemanticIndexTemplate> template_;
    std::string mapping_;
    IterationState state_;
    bool isField_;
    bool usesContext_ = false;
};

/// For each combination of an outer reference, the occurrences of several inner references below it.
class MultiFieldIteration {
public:
    /// Throws `std::runtime_error` if the outer reference covers nothing.
    MultiFieldIteration(const FieldRef& outer, FieldRefs inner, const IterationState& state,
                        RuntimeController& controller);
    // The iterators point into the object.
    MultiFieldIteration(const MultiFieldIteration&) = delete;
    MultiFieldIteration& operator=(const MultiFieldIteration&) = delete;

    std::int64_t combinationCount() const { return outer_.combinationCount(); }
    /// Narrows all ranges to what the store holds, and starts anew.
    void restrict(const RuntimeState& store);
    /// An identifier without a name marks the end.
    RtInternalIdentifier next();
    /// Leaves out what remains below the current outer combination.
    void skipToNextCombination() { position_ = iterators_.size(); }

private:
    void takeNextCombination();

    IterationDomain outer_;
    IterationDomainIterator combinations_;
    std::vector<FieldRefIteration> ranges_;
    std::vector<FieldRefIdentifierIterator> iterators_;
    std::size_t position_ = 0;
};

}  // namespace vestrarules_54_0
