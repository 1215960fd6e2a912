// The repetitions of one group that have an equal twin, found once and then asked for repetition by repetition.
// Belongs to one rule call.
#pragma once

#include <optional>
#include <set>
#include <utility>

#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {

class RepetitionNotUniqueErrorCache {
public:
    bool isComputed() const { return duplicates_.has_value(); }
    bool contains(const IndexVector& indices) const { return duplicates_ && duplicates_->contains(indices); }

    void fill(std::set<IndexVector> duplicates) { duplicates_ = std::move(duplicates); }
    void reset() { duplicates_.reset(); }

private:
    std::optional<std::set<IndexVector>> duplicates_;
};

}  // namespace vestrarules_54_0
