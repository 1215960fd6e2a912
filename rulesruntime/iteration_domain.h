// The index space of one loop, and the iterator that walks it like an odometer, the last layer fastest.
// Values that borrow their registry, store, keys and filter from the run; nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "rulesruntime/field_ref.h"
#include "rulesruntime/index_prefix_registry.h"
#include "rulesruntime/iteration_state.h"

namespace vestrarules_54_0 {

class RuntimeState;

using Groups = std::span<const FormElement* const>;

/// Start and end begin with the delivery layer. A layer that starts with `IndexCode::kEachKey` is walked by keys.
class IterationDomain {
public:
    /// With a registry, a layer goes beyond its start only to indices under which the data holds values.
    IterationDomain(IndexVector start, IndexVector end, const IndexPrefixRegistry* registry = nullptr,
                    int registryDepth = IndexPrefixRegistry::kNoOpenLayer)
        : start_(std::move(start)), end_(std::move(end)), registryDepth_(registryDepth), registry_(registry) {}

    /// A joined domain: it visits every key that an instance of one of the groups carries, in text order.
    IterationDomain(IndexVector start, IndexVector end, Groups semanticGroups, const RuntimeState& store,
                    const IndexPrefixRegistry* registry = nullptr);

    /// The occurrences that a reference covers at a state. The controller answers the reference's filter; it and the
    /// state must outlive the domain.
    static IterationDomain domainFor(const FieldRef& reference, const IterationState& state,
                                     RuntimeController& controller);
    static IterationDomain domainFor(const RtInternalIdentifier& identifier, const IterationState& state);

    /// Fixes the layers after the delivery layer, leaving free those given as `IndexCode::kAny`.
    /// False if an index lies outside its layer.
    bool bindPrefix(IndexSpan indices);
    void fixLayer(std::size_t layer, std::int32_t index) { start_[layer] = end_[layer] = index; }
    /// Lowers the end of a range, though not below its start, and says whether it did.
    bool clampEnd(std::size_t layer, std::int32_t max);
    void attachRegistryIfLarge(const IndexPrefixRegistry& registry);
    void setStart(IndexVector start);
    void setEnd(IndexVector end) { end_ = std::move(end); }

    /// The first combination, or where there is none the start, with instance 1 on a layer of keys.
    IterationState firstState() const;
    std::size_t layerCount() const { return start_.size(); }
    bool isRangeAt(std::size_t layer) const { return layer < layerCount() && start_[layer] < end_[layer]; }
    std::int64_t combinationCount() const { return vestrarules_54_0::combinationCount(start_, end_); }
    bool isLarge() const;
    int registryDepth() const { return registryDepth_; }

private:
    friend class IterationDomainIterator;

    static constexpr int kNoSemanticLayer = -1;

    static IterationDomain resolved(IndexVector start, IndexVector end, const IterationState& state);

    IndexVector start_;
    IndexVector end_;
    int registryDepth_ = IndexPrefixRegistry::kNoOpenLayer;
    int semanticLayer_ = kNoSemanticLayer;
    const IndexPrefixRegistry* registry_ = nullptr;
    Groups semanticGroups_;
    const RuntimeState* store_ = nullptr;
    /// If not empty, the only key of the semantic layer.
    std::string_view inheritedKey_;
    const FilterPredicate* filter_ = nullptr;
    RuntimeController* filterController_ = nullptr;
    const IterationState* filterContext_ = nullptr;
};

class IterationDomainIterator {
public:
    /// The domain must outlive the iterator.
    explicit IterationDomainIterator(const IterationDomain& domain);

    bool hasNext() const { return hasNext_; }
    /// The combination that `next` would hand out.
    const IterationState& current() const { return current_; }
    void advance() { hasNext_ = seek(domain_->layerCount(), false); }
    /// Hands out the current combination and moves on. Throws `std::runtime_error` at the end.
    IterationState next();
    int registryDepth() const { return domain_->registryDepth(); }

private:
    /// Finds the next combination that passes the filter. If `restart` is set, the layers from `layer` on start anew;
    /// otherwise one of the layers before it must move.
    bool seek(std::size_t layer, bool restart);
    bool restartLayer(std::size_t layer);
    bool stepLayer(std::size_t layer);
    bool takeKey(std::size_t position);
    bool passesFilter() const;

    const IterationDomain* domain_;
    IterationState current_;
    std::span<const std::string_view> keys_;
    std::size_t keyPosition_ = 0;
    bool hasNext_;
};

}  // namespace vestrarules_54_0
