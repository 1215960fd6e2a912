/*
 * Walks the index combinations between a start and an end vector, with the delivery index on layer
 * 0 and the last layer moving fastest. A domain is first resolved against the current iteration
 * state, then optionally narrowed or given a registry, and then read by an iterator. One layer may
 * run over keys instead of positions; its index stays `kEachKey` while the state's semantic value
 * changes. The iterator points into its domain and looks one state ahead, so the domain must
 * outlive it and stay unchanged during the walk.
 */
#include "rulesruntime/iteration_domain.h"

#include <algorithm>
#include <stdexcept>

#include "rulesruntime/runtime_state.h"

namespace vestrarules_54_0 {

IterationDomain::IterationDomain(IndexVector start, IndexVector end, Groups semanticGroups, const RuntimeState& store,
                                 const IndexPrefixRegistry* registry)
    : end_(std::move(end)), registry_(registry), semanticGroups_(semanticGroups), store_(&store) {
    setStart(std::move(start));
}

IterationDomain IterationDomain::domainFor(const FieldRef& reference, const IterationState& state,
                                           RuntimeController& controller) {
    const IterationState& at = state.selfOrContext(reference.usesContext());
    IterationDomain domain = resolved(reference.getLowerBounds(), reference.getUpperBounds(), at);
    domain.filter_ = reference.getFilter();
    domain.filterController_ = &controller;
    // The domain keeps only pointers to the controller and this state, so both must live as long
    // as it is iterated.
    domain.filterContext_ = &at;
    return domain;
}

// Start and end are the same, so only a key layer can yield more than one state.
IterationDomain IterationDomain::domainFor(const RtInternalIdentifier& identifier, const IterationState& state) {
    return resolved(identifier.getFullIndices(), identifier.getFullIndices(), state);
}

IterationDomain IterationDomain::resolved(IndexVector start, IndexVector end, const IterationState& state) {
    for (std::size_t layer = 0; layer < start.size(); ++layer) {
        // Only the start is tested, and both bounds are then fixed. If the current index on layer
        // 1 is 4, (-2, -1, 1) to (-2, -1, 9) becomes (-2, 4, 1) to (-2, 4, 9).
        if (start[layer] == IndexCode::kCurrent) {
            start[layer] = end[layer] = currentIndex(state.getIndices(), layer);
        }
    }
    IterationDomain domain({}, std::move(end));
    domain.setStart(std::move(start));
    domain.inheritedKey_ = state.getSemanticValue();
    return domain;
}

// `indices` lacks the delivery layer, so its first entry belongs to layer 1. On failure the layers
// before the mismatch stay fixed, so the domain is then partly narrowed.
bool IterationDomain::bindPrefix(IndexSpan indices) {
    for (std::size_t layer = 1; layer <= indices.size(); ++layer) {
        const std::int32_t index = indices[layer - 1];
        if (index == IndexCode::kAny) {
            continue;
        }
        if (layer >= layerCount() || index < start_[layer] || index > end_[layer]) {
            return false;
        }
        fixLayer(layer, index);
    }
    return true;
}

bool IterationDomain::clampEnd(std::size_t layer, std::int32_t max) {
    if (!isRangeAt(layer) || max >= end_[layer]) {
        return false;
    }
    // The end does not fall below the start: for 1 to 9, a maximum of 4 gives 1 to 4 and a maximum
    // of 0 gives 1 to 1.
    end_[layer] = std::max(max, start_[layer]);
    return true;
}

// Without a registry the walk counts up by one and also visits combinations that the data does not
// hold.
void IterationDomain::attachRegistryIfLarge(const IndexPrefixRegistry& registry) {
    if (isLarge()) {
        registry_ = &registry;
    }
}

void IterationDomain::setStart(IndexVector start) {
    start_ = std::move(start);
    // Must follow each change of the start, as the iterator tells the key layer by this position;
    // -1 means there is none.
    semanticLayer_ = indexOfValue(start_, IndexCode::kEachKey);
}

IterationState IterationDomain::firstState() const {
    if (const IterationDomainIterator iterator(*this); iterator.hasNext()) {
        return iterator.current();
    }
    // Even an empty walk yields a state. It need not pass the filter, and a key layer stands at
    // position 1.
    IndexVector indices = start_;
    std::ranges::replace(indices, IndexCode::kEachKey, 1);
    return IterationState(std::move(indices));
}

bool IterationDomain::isLarge() const {
    std::int64_t count = 1;
    for (std::size_t layer = 0; layer < layerCount() && count <= kSmallDomainSize; ++layer) {
        // Widened before subtracting so that extreme bounds cannot overflow. An empty layer counts
        // as 1, and the loop ends once the limit is passed, which keeps the product small.
        count *= std::max<std::int64_t>(std::int64_t{end_[layer]} - start_[layer] + 1, 1);
    }
    return count > kSmallDomainSize;
}

// `seek` works on `current_`, so that member has to be initialised before `hasNext_`.
IterationDomainIterator::IterationDomainIterator(const IterationDomain& domain)
    : domain_(&domain), current_(domain.start_), hasNext_(seek(0, true)) {}

IterationState IterationDomainIterator::next() {
    if (!hasNext_) {
        throw std::runtime_error("NoSuchElement");
    }
    IterationState state = current_;
    advance();
    return state;
}

// Works like an odometer. With two layers of 1 to 2, (1, 2) cannot step its last layer, so the
// first moves to 2 and the last restarts, giving (2, 1). An empty layer or a rejected state makes
// the nearest earlier layer that can step do so, and all layers after it restart. Failing at layer
// 0 ends the walk.
bool IterationDomainIterator::seek(std::size_t layer, bool restart) {
    const std::size_t layerCount = domain_->layerCount();
    for (;; restart = true, ++layer) {
        if (restart) {
            while (layer < layerCount && restartLayer(layer)) {
                ++layer;
            }
            if (layer == layerCount && passesFilter()) {
                return true;
            }
        }
        do {
            if (layer == 0) {
                return false;
            }
        } while (!stepLayer(--layer));
    }
}

// The start of a layer is taken whether or not the data holds it, so that a rule can miss what is absent.
inline bool IterationDomainIterator::restartLayer(std::size_t layer) {
    const IterationDomain& domain = *domain_;
    if (std::cmp_not_equal(layer, domain.semanticLayer_)) {
        current_.indices_[layer] = domain.start_[layer];
        return domain.start_[layer] <= domain.end_[layer];
    }
    // A key inherited from the surrounding state restricts the layer to that one key. Otherwise
    // the keys depend on the outer indices and are fetched again at each restart.
    if (!domain.inheritedKey_.empty()) {
        keys_ = {&domain.inheritedKey_, 1};
    } else if (domain.store_ != nullptr) {
        keys_ = domain.store_->semanticKeys(domain.semanticGroups_, current_.indices_);
    }
    return takeKey(0);
}

inline bool IterationDomainIterator::stepLayer(std::size_t layer) {
    const IterationDomain& domain = *domain_;
    if (std::cmp_equal(layer, domain.semanticLayer_)) {
        return takeKey(keyPosition_ + 1);
    }
    std::int32_t& index = current_.indices_[layer];
    if (index >= domain.end_[layer]) {
        return false;
    }
    if (domain.registry_ == nullptr) {
        ++index;
        return true;
    }
    // The registry opens layer depth + 1, so key layer 2 needs depth 1. Looked up literally,
    // `kEachKey` would lead to no node.
    const int depth = domain.semanticLayer_ >= 0 ? domain.semanticLayer_ - 1 : domain.registryDepth_;
    // If the data holds 3 and 7 and the end is 50, a layer starting at 1 visits 1, 3 and 7.
    const auto existing = domain.registry_->nextIndex(IndexSpan(current_.indices_).first(layer), index, depth);
    if (!existing || *existing > domain.end_[layer]) {
        return false;
    }
    index = *existing;
    return true;
}

bool IterationDomainIterator::takeKey(std::size_t position) {
    if (position >= keys_.size()) {
        return false;
    }
    keyPosition_ = position;
    current_.semanticValue_ = keys_[position];
    return true;
}

inline bool IterationDomainIterator::passesFilter() const {
    return domain_->filter_ == nullptr
           || domain_->filter_->test(
               *domain_->filterController_,
               IterationState(current_.indices_, current_.semanticValue_, domain_->filterContext_));
}

}  // namespace vestrarules_54_0
