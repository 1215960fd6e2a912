// The value tables that a form may carry as compressed texts, for enumerations too long to list in its records.
// The form owns the cache. It is complete once constructed, so threads may share it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vestrarules_54_0 {

/// A zlib stream of lines with ";" between the values. The first line names the columns.
struct CompressedTable {
    std::string_view name;
    std::size_t inflatedSize = 0;
    std::span<const unsigned char> data;
};

class ITableCache {
public:
    /// The values of each column in row order, by column name.
    using Tabelle = std::map<std::string, std::vector<std::string>, std::less<>>;

    /// Throws `std::runtime_error` for a damaged stream or a row of the wrong width.
    explicit ITableCache(std::span<const CompressedTable> tables);

    /// Throws `std::out_of_range` for an unknown name.
    const Tabelle& getTabelle(std::string_view name) const;

private:
    std::map<std::string, Tabelle, std::less<>> tables_;
};

}  // namespace vestrarules_54_0
