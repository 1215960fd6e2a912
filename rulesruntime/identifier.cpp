/*
 * Comparisons go through the virtual getters, so an owning identifier and a view of the same
 * occurrence are equal. Equality is derived from the ordering, and so sorted collections and
 * equality tests agree.
 */
#include "rulesruntime/identifier.h"

namespace vestrarules_54_0 {

std::strong_ordering operator<=>(const IIdentifier& a, const IIdentifier& b) {
    if (const auto order = a.getPath() <=> b.getPath(); std::is_neq(order)) {
        return order;
    }
    if (const auto order = a.getLieferung() <=> b.getLieferung(); std::is_neq(order)) {
        return order;
    }
    const IndexSpan left = a.getIndices();
    const IndexSpan right = b.getIndices();
    return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end());
}

bool operator==(const IIdentifier& a, const IIdentifier& b) {
    return std::is_eq(a <=> b);
}

std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const {
    return std::make_unique<RtExternalIdentifier>(*this);
}

std::unique_ptr<IIdentifier> IdentifierView::clone() const {
    // Copying into the owning type lets the clone outlive the storage that the view points to.
    return std::make_unique<RtExternalIdentifier>(*this);
}

}  // namespace vestrarules_54_0
