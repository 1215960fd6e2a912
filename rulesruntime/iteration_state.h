// One combination of layer indices that a loop visits, and against which field references are resolved.
// A plain value that borrows its key from the run's store and its context from the enclosing loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {

class IterationState {
public:
    IterationState() = default;
    /// `indices` begins with the delivery layer.
    explicit IterationState(IndexVector indices, std::string_view semanticValue = {},
                            const IterationState* context = nullptr)
        : indices_(std::move(indices)), semanticValue_(semanticValue), context_(context) {}

    const IndexVector& getIndices() const { return indices_; }
    std::int32_t getIndex(std::size_t layer) const { return indices_[layer]; }
    std::int32_t getLastIndex() const { return indices_.back(); }
    /// The key that the loop has reached on its semantic layer; empty if it has none.
    std::string_view getSemanticValue() const { return semanticValue_; }
    /// The state of the enclosing loop. Only the states that a filter tests have one.
    const IterationState* getContext() const { return context_; }
    /// The state against which a reference is resolved: the context if it asks for that and there is one.
    const IterationState& selfOrContext(bool usesContext) const {
        return usesContext && context_ != nullptr ? *context_ : *this;
    }
    bool isEmpty() const { return indices_.empty() && semanticValue_.empty(); }

private:
    friend class IterationDomainIterator;

    IndexVector indices_;
    std::string_view semanticValue_;
    const IterationState* context_ = nullptr;
};

}  // namespace vestrarules_54_0
