/*
 * Keeps the texts of a path in one column, whose sorted entries point into two buffers that grow
 * at the end, one for numbers and one for texts. A lookup goes through the hash index to the
 * column and by binary search to the entry. Cursors walk the ordered map instead, and so follow
 * the paths, then the delivery index, then the field indices.
 */
#include "rulesruntime/value_map.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vestrarules_54_0 {
namespace {

std::uint32_t offset(std::size_t size) {
    // Entries hold 32-bit offsets; a larger size must fail here rather than wrap round to the text
    // of another entry.
    if (!std::in_range<std::uint32_t>(size)) {
        throw std::length_error("Die Werte eines Feldes sind zu umfangreich");
    }
    return static_cast<std::uint32_t>(size);
}

}  // namespace

std::pair<std::size_t, bool> ValueMap::Column::locate(const IIdentifier& identifier) const {
    const std::int32_t lieferung = identifier.getLieferung();
    const IndexSpan wanted = identifier.getIndices();
    const auto isBefore = [&](const Entry& entry) {
        return lieferungOf(entry) != lieferung ? lieferungOf(entry) < lieferung
                                               : std::ranges::lexicographical_compare(indicesOf(entry), wanted);
    };
    // Ascending input ends here without a search. Past this point the last entry is not before the
    // wanted one, so `found` cannot be the end and may be read.
    if (entries.empty() || isBefore(entries.back())) {
        return {entries.size(), false};
    }
    const auto found = std::ranges::partition_point(entries, isBefore);
    return {found - entries.begin(), lieferungOf(*found) == lieferung && std::ranges::equal(indicesOf(*found), wanted)};
}

ValueMap::Cursor::Cursor(const ValueMap& map) : column_(map.columns_.begin()), end_(map.columns_.end()) {
    settle();
}

void ValueMap::Cursor::next() {
    ++position_;
    settle();
}

void ValueMap::Cursor::settle() {
    // A column can be empty, because `put` creates it before the size checks that may throw.
    for (; column_ != end_; ++column_, position_ = 0) {
        const auto& [path, column] = *column_;
        if (position_ < column.entries.size()) {
            const Column::Entry& entry = column.entries[position_];
            identifier_ = IdentifierView(path, column.indicesOf(entry), column.lieferungOf(entry));
            return;
        }
    }
}

ValueMap::ValueMap(const ValueMap& other) : columns_(other.columns_), size_(other.size_) {
    for (auto& [path, column] : columns_) {
        // The views and pointers of the index must lead into this copy; those of `other` would
        // dangle once it is gone.
        byPath_.emplace(path, &column);
    }
}

std::optional<std::string_view> ValueMap::find(const IIdentifier& identifier) const {
    const auto known = byPath_.find(identifier.getPath());
    if (known == byPath_.end()) {
        return std::nullopt;
    }
    const Column& column = *known->second;
    const auto [position, isThere] = column.locate(identifier);
    return isThere ? std::optional(column.textOf(column.entries[position])) : std::nullopt;
}

std::optional<ValueMap::Cursor> ValueMap::findCursor(const IIdentifier& identifier) const {
    if (!find(identifier)) {
        return std::nullopt;
    }
    Cursor cursor(*this);
    cursor.column_ = columns_.find(identifier.getPath());
    cursor.position_ = cursor.column_->second.locate(identifier).first;
    cursor.settle();
    return cursor;
}

bool ValueMap::put(const IIdentifier& identifier, std::string_view text, bool overwrite) {
    Column& column = columnOf(identifier.getPath());
    const auto [position, isThere] = column.locate(identifier);
    if (isThere && !overwrite) {
        return false;
    }
    // Offsets are taken before the text is appended. Replacing "12" by "345" makes the buffer
    // "12345" with offset 2 and size 3; the old bytes stay, unused.
    Column::Entry entry{offset(column.numbers.size()), offset(column.texts.size()), offset(text.size())};
    column.texts += text;
    if (isThere) {
        entry.numbersOffset = column.entries[position].numbersOffset;
        column.entries[position] = entry;
        return true;
    }
    const IndexSpan indices = identifier.getIndices();
    // Delivery 1 with the indices 2 and 4 is stored as 1, 2, 2, 4.
    column.numbers.push_back(identifier.getLieferung());
    column.numbers.push_back(static_cast<std::int32_t>(indices.size()));
    column.numbers.insert(column.numbers.end(), indices.begin(), indices.end());
    column.entries.insert(column.entries.begin() + static_cast<std::ptrdiff_t>(position), entry);
    ++size_;
    return true;
}

ValueMap::Column& ValueMap::columnOf(std::string_view path) {
    if (const auto known = byPath_.find(path); known != byPath_.end()) {
        return *known->second;
    }
    auto& [storedPath, column] = *columns_.try_emplace(std::string(path)).first;
    // The index keeps a view, so it must look at the stored path and not at the caller's text. Map
    // nodes do not move when others are added, so the pointer holds.
    byPath_.emplace(storedPath, &column);
    return column;
}

}  // namespace vestrarules_54_0
