/*
 * Builds the settings table and answers queries on it, with a default where a row is missing.
 */
#include "comp/teskquo2/processing_properties.h"

#include <algorithm>
#include <iterator>

#include "util/conversion.h"

namespace tesk::quo2 {

ProcessingProperties::ProcessingProperties(std::initializer_list<Row> rows) {
    constexpr std::string_view kBetaKey = "isBetaVersion";
    rows_.reserve(rows.size() + 1);
    rows_.emplace_back(kBetaKey, "false");
    // Rows with the beta key are skipped, so the row above stays the only one. Given "a" = "1" and
    // "isBetaVersion" = "true", the table holds "isBetaVersion" = "false", then "a" = "1".
    std::ranges::remove_copy(rows, std::back_inserter(rows_), kBetaKey, &Row::first);
}

// The view points into the table, so it must not outlive this object.
std::optional<std::string_view> DataProcessingInfo::findProperty(std::string_view key) const {
    const auto row = std::ranges::find(properties_, key, &ProcessingProperties::Row::first);
    return row != properties_.end() ? std::optional<std::string_view>(row->second) : std::nullopt;
}

std::uint32_t DataProcessingInfo::getAllowMultipleData() const {
    // Without a row the limit is one block.
    return util::toUnsignedInt(findProperty("allowMultipleData").value_or("1"));
}

char DataProcessingInfo::getValidReceiver() const {
    // A missing row and an empty value both give 'F'; of a longer value only the first character
    // counts.
    const std::string_view receiver = findProperty("validReceiver").value_or("");
    return receiver.empty() ? 'F' : receiver.front();
}

}  // namespace tesk::quo2
