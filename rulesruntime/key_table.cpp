/*
 * Collects keys with their positions and puts off sorting until the entries are read, so a run of
 * additions costs one sort. Look-ups work on the same sorted entries and remember where they
 * ended.
 */
#include "rulesruntime/key_table.h"

#include <algorithm>
#include <utility>

#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {

void KeyTable::add(std::string key, std::int32_t position) {
    entries_.push_back({std::move(key), position});
    isSorted_ = false;
}

std::span<const KeyTable::Entry> KeyTable::entries() const {
    if (!std::exchange(isSorted_, true)) {
        std::ranges::stable_sort(entries_, {}, &Entry::key);
        const auto sameKey = [](const Entry& a, const Entry& b) { return a.key == b.key; };
        // Equal keys stand in order of arrival, and `unique` run backwards keeps the last of them:
        // a:0, a:2, b:1 becomes a:2, b:1.
        entries_.erase(entries_.begin(), std::unique(entries_.rbegin(), entries_.rend(), sameKey).base());
    }
    return entries_;
}

std::int32_t KeyTable::find(std::string_view key) const {
    const std::span<const Entry> sorted = entries();
    const auto belongsAt = [&](std::size_t place) {
        return place <= sorted.size() && (place == sorted.size() || sorted[place].key >= key)
               && (place == 0 || sorted[place - 1].key < key);
    };
    // Tries the old place, then the one after it, before a binary search. A cursor beyond the end
    // fails the bounds check and is set anew.
    if (!belongsAt(cursor_) && !belongsAt(++cursor_)) {
        const auto place = std::ranges::partition_point(sorted, [&](const Entry& entry) { return entry.key < key; });
        cursor_ = static_cast<std::size_t>(place - sorted.begin());
    }
    return cursor_ < sorted.size() && sorted[cursor_].key == key ? sorted[cursor_].position : IndexCode::kUnresolved;
}

}  // namespace vestrarules_54_0
