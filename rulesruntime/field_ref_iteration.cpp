/*
 * Expands references into identifiers, one for each index combination of their domain. A
 * FieldRefIteration keeps the domain together with the element, mapping and state that turn a
 * combination into an identifier, and its iterator borrows it for them. MultiFieldIteration nests
 * such walks: it pins the leading layers of its inner ranges to one outer combination, drains them
 * in order, then moves on. Range ends are lowered first and iterators made afterwards, which is
 * why restrict() starts the walk again.
 */
#include "rulesruntime/field_ref_iteration.h"

#include "rulesruntime/runtime_state.h"

namespace vestrarules_54_0 {

FieldRefIdentifierIterator::FieldRefIdentifierIterator(const FieldRefIteration& iteration)
    : iteration_(&iteration), combinations_(iteration.domain_) {}

RtInternalIdentifier FieldRefIdentifierIterator::next() {
    return iteration_->identifierAt(combinations_.next(), iteration_->state_);
}

FieldRefIteration::FieldRefIteration(const FieldRef& reference, const IterationState& state,
                                     RuntimeController& controller)
    : element_(&reference.getElement()),
      domain_(IterationDomain::domainFor(reference, state, controller)),
      template_(reference.getTemplate()),
      mapping_(reference.getMapping()),
      state_(state),
      isField_(reference.isField()),
      usesContext_(reference.usesContext()) {}

FieldRefIteration::FieldRefIteration(const RtInternalIdentifier& identifier, const IterationState& state)
    : element_(&identifier.getElement()),
      domain_(IterationDomain::domainFor(identifier, state)),
      template_(std::make_shared<const SemanticIndexTemplate>(
          SemanticIndexTemplate::fromSpec(identifier.getSemanticIndexSpec()))),
      mapping_(identifier.getMapping()),
      state_(state),
      isField_(element_->isField) {}

RtInternalIdentifier FieldRefIteration::firstIdentifier() const {
    return identifierAt(IterationDomainIterator(domain_).next(), state_.selfOrContext(usesContext_));
}

// The key comes from `templateState`, not from the combination, so the identifiers of one walk
// resolve their key at the same state while their indices differ. Without a template the spec is
// empty.
RtInternalIdentifier FieldRefIteration::identifierAt(const IterationState& combination,
                                                     const IterationState& templateState) const {
    return createIdentifier(*element_, combination, mapping_,
                            template_ ? template_->resolve(templateState) : SemanticIndexSpec());
}

bool FieldRefIteration::clampLayer0(const RuntimeState& store) {
    return clampEnd(0, store.maxIndexAt(0));
}

bool FieldRefIteration::clampLast(const RuntimeState& store) {
    return clampEnd(layerCount() - 1, store.maxRowIndex());
}

bool FieldRefIteration::clampAll(const RuntimeState& store, std::size_t fromLayer) {
    bool lowered = isField_ && clampLast(store);
    // In a field the last layer is the row, which clampLast() has already lowered by the row
    // maximum, so the loop stops before it. With three layers and `fromLayer` 1 it visits only
    // layer 1.
    for (std::size_t layer = fromLayer; layer < layerCount() - (isField_ ? 1 : 0); ++layer) {
        // The call stands left of `||` because a true `lowered` would otherwise skip it and leave
        // the layer unclamped.
        lowered = clampEnd(layer, store.maxIndexAt(layer)) || lowered;
    }
    return lowered;
}

bool FieldRefIteration::cap(const RuntimeState& store) {
    // A single delivery index stays as it is; only a range is lowered here, and clampAll() then
    // starts behind it.
    const bool lowered = isLayer0Range() && clampEnd(0, store.maxLieferungOver({&element_->formPart, 1}));
    return clampAll(store, 1) || lowered;
}

void FieldRefIteration::attachRegistryIfLarge(const RuntimeState& store) {
    domain_.attachRegistryIfLarge(store.getIndexPrefixRegistry());
}

MultiFieldIteration::MultiFieldIteration(const FieldRef& outer, FieldRefs inner, const IterationState& state,
                                         RuntimeController& controller)
    : outer_(IterationDomain::domainFor(outer, state, controller)), combinations_(outer_) {
    // All ranges must be in place before the first iterator is made, since each iterator keeps a
    // pointer into `ranges_` and a growing vector would move its elements.
    for (const FieldRef& reference : inner) {
        ranges_.emplace_back(reference, state, controller);
    }
    takeNextCombination();
}

void MultiFieldIteration::restrict(const RuntimeState& store) {
    for (std::size_t layer = 0; layer < outer_.layerCount(); ++layer) {
        outer_.clampEnd(layer, store.maxIndexAt(layer));
    }
    outer_.attachRegistryIfLarge(store.getIndexPrefixRegistry());
    for (FieldRefIteration& range : ranges_) {
        // The layers shared with the outer reference are left out, as takeNextCombination() sets
        // them to a single index anyway.
        range.clampAll(store, outer_.layerCount());
        range.attachRegistryIfLarge(store);
    }
    combinations_ = IterationDomainIterator(outer_);
    takeNextCombination();
}

// `position_` stays on an iterator until it is drained. Two outer combinations over inner
// references with 3 and 1 occurrences give 3, 1, 3, 1, so eight identifiers before the unnamed
// one. The outer loop also passes over combinations whose inner ranges are all empty.
RtInternalIdentifier MultiFieldIteration::next() {
    for (;;) {
        for (; position_ < iterators_.size(); ++position_) {
            if (iterators_[position_].hasNext()) {
                return iterators_[position_].next();
            }
        }
        if (!combinations_.hasNext()) {
            return {};
        }
        takeNextCombination();
    }
}

void MultiFieldIteration::takeNextCombination() {
    const IterationState combination = combinations_.next();
    iterators_.clear();
    position_ = 0;
    for (FieldRefIteration& range : ranges_) {
        for (std::size_t layer = 0; layer < outer_.layerCount(); ++layer) {
            range.fixLayer(layer, combination.getIndex(layer));
        }
        iterators_.push_back(range.iterator());
    }
}

}  // namespace vestrarules_54_0
