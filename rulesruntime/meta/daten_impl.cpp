/*
 * Answers look-ups from a map of values and writes an occurrence as a readable path, with the
 * delivery index first and then an index in brackets after each part.
 */
#include "rulesruntime/meta/daten_impl.h"

#include <vector>

#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {

// A missing value comes back as an empty view, so the caller cannot tell it from a stored empty
// text.
std::string_view DatenImpl::getWert(const IIdentifier& identifier) const {
    return values_.find(identifier).value_or(std::string_view());
}

std::string DatenImpl::getIdentifierText(const IIdentifier& identifier) const {
    const std::vector<std::string_view> parts = splitByChar(identifier.getPath(), '/');
    const IndexSpan indices = identifier.getIndices();
    // The first and the last part always show an index, those between only if every part has one.
    const auto indexOf = [&](std::size_t position) {
        // For the path A/B/C, the indices 1, 2, 3 give A[1]/B[2]/C[3], while 1, 3 give
        // A[1]/B[]/C[3], as it is unclear which inner part an index would belong to.
        const bool isInner = position > 0 && position + 1 < parts.size();
        if (indices.empty() || (isInner && indices.size() != parts.size())) {
            return std::string();
        }
        return std::to_string(position == 0 || isInner ? indices[position] : indices.back());
    };

    const std::int32_t lieferung = identifier.getLieferung();
    std::string text = "/[" + (lieferung == IndexCode::kNone ? "" : std::to_string(lieferung)) + "]";
    for (std::size_t position = 0; position < parts.size(); ++position) {
        text.append("/").append(parts[position]).append("[").append(indexOf(position)).append("]");
    }
    return text;
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
    return std::make_unique<DatenIteratorImpl>(values_);
}

}  // namespace vestrarules_54_0
