/*
 * Builds the look-ups for a list of permitted values and answers questions about it. One
 * constructor reads the parallel lists of a form, the other walks the rows of a table; both fill
 * the value list, the display texts and an entry for each distinct value, and the table also
 * groups values by its category columns. When a value or a display text is repeated, the first
 * mention decides. Value and display lists share their indexes, which the way from a value to its
 * display text relies on. After construction the methods only read, and the views they return
 * point into the object.
 */
#include "rulesruntime/formal/enumeration.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rulesruntime/meta/table_cache.h"

namespace vestrarules_54_0 {
namespace {

// Returns a reference into the table, so nothing is copied and the table must outlive its use.
const std::vector<std::string>& getColumn(const ITableCache::Tabelle& table, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return found->second;
}

/// Null if the table has no display texts for the column.
const std::vector<std::string>* findDisplayColumn(const ITableCache::Tabelle& table, const std::string& valueColumn) {
    // The display texts of a column "Art" are looked for in a column "Art_Display".
    const auto found = table.find(valueColumn + "_Display");
    if (found == table.end()) {
        return nullptr;
    }
    // Both columns are read with the same row index, so a difference in length is refused before
    // any row is used.
    if (found->second.size() != getColumn(table, valueColumn).size()) {
        throw std::invalid_argument("Inconsistent table for columns " + valueColumn + " and " + found->first);
    }
    return &found->second;
}

}  // namespace

// The category texts form one flat list, value by value. For the values "1" and "2" and the
// categories A and B it holds A of "1", B of "1", A of "2", B of "2". Display texts belong to
// values by their position.
Enumeration::Enumeration(const EnumerationFormatSatz& satz)
    : werte_(satz.werte.begin(), satz.werte.end()),
      oberflaechenwerte_(satz.oberflaechenwerte.begin(), satz.oberflaechenwerte.end()) {
    // One iterator runs through the flat list across all values. It moves on for a repeated value
    // too, so later values still get their own texts.
    auto categoryValue = satz.kategorieWerte.begin();
    for (std::size_t position = 0; position < werte_.size(); ++position) {
        Entry entry{position, {}};
        for (const std::string_view category : satz.kategorien) {
            // If the flat list is too short, the remaining categories are left out, and
            // getCategoryValue then answers with an empty text.
            if (categoryValue != satz.kategorieWerte.end()) {
                entry.categories.emplace(category, *categoryValue++);
            }
        }
        // emplace keeps an existing entry, so a repeated value retains the position and categories
        // of its first mention, while werte_ still lists it twice.
        entries_.emplace(werte_[position], std::move(entry));
        // There may be fewer display texts than values; the values beyond them have none.
        if (position < oberflaechenwerte_.size()) {
            // When two values share a display text, the first one is found by it.
            valuesByDisplayText_.emplace(oberflaechenwerte_[position], werte_[position]);
        }
    }
}

// Reads the table row by row. Missing columns and category columns too short for a row end in
// std::out_of_range, so no half-filled object comes into being.
Enumeration::Enumeration(const TabellenEnumerationFormatSatz& satz, const ITableCache& tables) {
    const ITableCache::Tabelle& table = tables.getTabelle(satz.tabellenName);
    const std::vector<std::string>& values = getColumn(table, satz.wertSpalte);
    const std::vector<std::string>* displayTexts = findDisplayColumn(table, std::string(satz.wertSpalte));
    const std::string categoryPrefix = std::string(satz.wertSpalte) + '.';

    for (std::size_t row = 0; row < values.size(); ++row) {
        std::vector<std::string> categoryValues;
        for (const std::string_view column : satz.kategorieSpalten) {
            // The order of the category columns in the format becomes the order of the texts in
            // the key, and getValuesInCategories has to be asked in the same order.
            categoryValues.push_back(getColumn(table, column).at(row));
        }
        // Done before the check for repeated values, since one value may stand in several rows
        // with different categories and belongs to each of those groups. Without category columns
        // every value falls under the empty key.
        valuesByCategories_[categoryValues].insert(values[row]);
        if (displayTexts != nullptr) {
            // Also done for repeated values, so that each display text of a value leads back to
            // it. A text that is already known keeps its first value.
            valuesByDisplayText_.emplace((*displayTexts)[row], values[row]);
        }
        // A table value enters the lists once. If the rows hold "1", "2", "1", the list is "1",
        // "2", and the third row adds just to the groups and display texts above.
        if (contains(values[row])) {
            continue;
        }
        // The list's size before the value is appended is the index it is about to get, so the
        // entry has to be made ahead of push_back.
        Entry& entry = entries_[values[row]] = {werte_.size(), {}};
        for (const auto& [name, cells] : table) {
            // Columns named after the value column and a dot hold its categories: for the value
            // column "Art", a column "Art.Gruppe" gives the category "Gruppe". The "_Display"
            // column lacks the dot and is passed over.
            if (name.starts_with(categoryPrefix)) {
                entry.categories.emplace(name.substr(categoryPrefix.size()), cells.at(row));
            }
        }
        werte_.push_back(values[row]);
        // Both lists grow in the same step, or the position of a value would point to the display
        // text of another.
        if (displayTexts != nullptr) {
            oberflaechenwerte_.push_back((*displayTexts)[row]);
        }
    }
}

// The size serves as the answer for unknown values because no valid index reaches it.
std::size_t Enumeration::getPosition(std::string_view value) const {
    const auto found = entries_.find(value);
    return found == entries_.end() ? werte_.size() : found->second.position;
}

std::optional<std::string_view> Enumeration::findDisplayText(std::string_view value) const {
    const std::size_t position = getPosition(value);
    // One comparison covers two cases: an unknown value, whose position is the size of the value
    // list, and a value beyond the end of a shorter display list.
    if (position >= std::min(werte_.size(), oberflaechenwerte_.size())) {
        return std::nullopt;
    }
    return oberflaechenwerte_[position];
}

// The match is exact. The view that comes back points into the map and lives as long as the
// object.
std::optional<std::string_view> Enumeration::findValue(std::string_view displayText) const {
    const auto found = valuesByDisplayText_.find(displayText);
    if (found == valuesByDisplayText_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// A category whose stored text is empty gives the same answer as one that is not listed.
std::string_view Enumeration::getCategoryValue(std::string_view value, std::string_view category) const {
    const auto entry = entries_.find(value);
    if (entry == entries_.end()) {
        return {};
    }
    const auto found = entry->second.categories.find(category);
    return found == entry->second.categories.end() ? std::string_view() : found->second;
}

EnumerationCategoryValues Enumeration::getCategories() const {
    EnumerationCategoryValues result;
    // The table constructor files each row under a category key, so the map is empty for a form,
    // or for a table without rows, which has no entries either.
    const bool fromTable = !valuesByCategories_.empty();
    for (const auto& [value, entry] : entries_) {
        // A value without categories gets no place in the result, not even an empty one.
        if (!fromTable && !entry.categories.empty()) {
            result[value].insert(entry.categories.begin(), entry.categories.end());
        }
    }
    return result;
}

// Needs one text for each category column, in the format's order; a list of another length or
// order is another key. Returns a copy, which is empty for an unknown combination and for values
// that came from a form.
std::set<std::string> Enumeration::getValuesInCategories(const std::vector<std::string>& categoryValues) const {
    const auto found = valuesByCategories_.find(categoryValues);
    return found == valuesByCategories_.end() ? std::set<std::string>() : found->second;
}

}  // namespace vestrarules_54_0
