// Texts by field occurrence, in the order of their identifiers. It is what stands behind every `IDaten`, and it is
// compact: a path is kept once for all its occurrences. A value type; not synchronised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rulesruntime/daten.h"

namespace vestrarules_54_0 {

/// Adding costs constant time as long as the occurrences of each path arrive in ascending order, as they do in a
/// document. Any change invalidates the cursors and the texts handed out, so none of those may be passed back in.
class ValueMap {
    /// The occurrences of one path.
    struct Column {
        struct Entry {
            /// In `numbers`: the delivery index, the number of indices, and the indices.
            std::uint32_t numbersOffset;
            std::uint32_t textOffset;
            std::uint32_t textSize;
        };

        std::int32_t lieferungOf(const Entry& entry) const { return numbers[entry.numbersOffset]; }
        IndexSpan indicesOf(const Entry& entry) const {
            const std::int32_t* count = &numbers[entry.numbersOffset + 1];
            return {count + 1, static_cast<std::size_t>(*count)};
        }
        std::string_view textOf(const Entry& entry) const { return {texts.data() + entry.textOffset, entry.textSize}; }
        /// The position at which the occurrence stands or belongs, and whether it is there.
        std::pair<std::size_t, bool> locate(const IIdentifier& identifier) const;

        std::vector<Entry> entries;
        std::vector<std::int32_t> numbers;
        std::string texts;
    };
    using Columns = std::map<std::string, Column, std::less<>>;

public:
    class Cursor final : public IDatenIterator {
    public:
        explicit Cursor(const ValueMap& map);

        bool isValid() const override { return column_ != end_; }
        void next() override;
        const IIdentifier& getIdentifier() const override { return identifier_; }
        std::string_view getWert() const override { return column_->second.textOf(column_->second.entries[position_]); }

    private:
        friend class ValueMap;

        void settle();

        Columns::const_iterator column_;
        Columns::const_iterator end_;
        std::size_t position_ = 0;
        IdentifierView identifier_;
    };

    ValueMap() = default;
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&&) = default;
    ValueMap& operator=(const ValueMap& other) { return *this = ValueMap(other); }
    ValueMap& operator=(ValueMap&&) = default;
    ~ValueMap() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::optional<std::string_view> find(const IIdentifier& identifier) const;
    /// A cursor that stands on the occurrence, if there is one, and goes on to the end of the map.
    std::optional<Cursor> findCursor(const IIdentifier& identifier) const;

    /// Stores the text unless the occurrence has one, and says whether it did.
    bool insert(const IIdentifier& identifier, std::string_view text) { return put(identifier, text, false); }
    /// Stores the text in place of any other.
    void assign(const IIdentifier& identifier, std::string_view text) { put(identifier, text, true); }

private:
    bool put(const IIdentifier& identifier, std::string_view text, bool overwrite);
    Column& columnOf(std::string_view path);

    Columns columns_;
    /// Paths share long prefixes, which makes a search of the ordered map too slow for every value of a payload.
    std::unordered_map<std::string_view, Column*> byPath_;
    std::size_t size_ = 0;
};

}  // namespace vestrarules_54_0
