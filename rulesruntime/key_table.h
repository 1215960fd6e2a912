// The keys of one group's instances in text order, each with the position of its instance.
// Owned by the store of one validation; even a look-up changes it, so it is not for several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vestrarules_54_0 {

class KeyTable {
public:
    struct Entry {
        std::string key;
        std::int32_t position;
    };

    /// Of two instances with one key the later counts.
    void add(std::string key, std::int32_t position);
    /// Valid until the next key is added.
    std::span<const Entry> entries() const;
    /// `IndexCode::kUnresolved` for an unknown key. Takes constant time while the keys are asked for in their order.
    std::int32_t find(std::string_view key) const;

private:
    mutable std::vector<Entry> entries_;
    mutable bool isSorted_ = true;
    /// Where the last search ended.
    mutable std::size_t cursor_ = 0;
};

}  // namespace vestrarules_54_0
