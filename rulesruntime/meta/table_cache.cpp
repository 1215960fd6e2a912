/*
 * Unpacks compressed tables once, at construction, and stores them column by column, so later
 * lookups only read. Each table passes through `inflate` and then `parse`. An exception from
 * either leaves the constructor, so no half-filled cache comes into being.
 */
#include "rulesruntime/meta/table_cache.h"

#include <stdexcept>
#include <utility>

#include "rulesruntime/text_functions.h"
#include "util/compression.h"

namespace vestrarules_54_0 {
namespace {

std::string inflate(const CompressedTable& table) {
    tesk::util::Inflated inflated = tesk::util::uncompress(table.data, table.inflatedSize);
    // A stream can end cleanly and still give a text of another length, so both are tested.
    if (!inflated.ok() || inflated.text.size() != table.inflatedSize) {
        throw std::runtime_error(std::to_string(inflated.status) + " != Z_OK || " + std::to_string(inflated.text.size())
                                 + " != static_cast<uLongf>(" + std::to_string(table.inflatedSize) + ")");
    }
    // The text is a member of a local, which a plain return would copy.
    return std::move(inflated.text);
}

// "k;t", "1;x", "2;y" become k = {1, 2} and t = {x, y}. The pointers in `columns` stay valid while
// further headings are inserted, because map nodes do not move.
ITableCache::Tabelle parse(std::string_view name, std::string_view text) {
    const std::vector<std::string_view> lines = splitByChar(text, '\n');
    ITableCache::Tabelle table;
    std::vector<std::vector<std::string>*> columns;
    for (const std::string_view heading : splitByChar(lines.front(), ';')) {
        columns.push_back(&table[std::string(trimWhitespace(heading))]);
    }
    for (const std::string_view line : std::span(lines).subspan(1)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> values = splitByChar(line, ';');
        // Equal widths keep the columns equally long, so one position means the same row in each
        // of them.
        if (values.size() != columns.size()) {
            throw std::runtime_error("Erroneous csv-file " + std::string(name) + " values " + std::string(line)
                                     + " do not correspond to header size " + std::to_string(columns.size()));
        }
        for (std::size_t column = 0; column < values.size(); ++column) {
            columns[column]->emplace_back(trimWhitespace(values[column]));
        }
    }
    return table;
}

}  // namespace

ITableCache::ITableCache(std::span<const CompressedTable> tables) {
    for (const CompressedTable& table : tables) {
        tables_.emplace(table.name, parse(table.name, inflate(table)));
    }
}

const ITableCache::Tabelle& ITableCache::getTabelle(std::string_view name) const {
    const auto table = tables_.find(name);
    if (table == tables_.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return table->second;
}

}  // namespace vestrarules_54_0
