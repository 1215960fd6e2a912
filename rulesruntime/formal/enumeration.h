// The listed values of a field with their display texts and categories, from the form or from one of its tables.
// Immutable; a string format owns it, and threads may share it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/formal/format_parameters.h"

namespace vestrarules_54_0 {

class ITableCache;

/// For each value, its text in each category.
using EnumerationCategoryValues = std::map<std::string, std::map<std::string, std::string>>;

class Enumeration {
public:
    Enumeration() = default;
    explicit Enumeration(const EnumerationFormatSatz& satz);
    /// Throws `std::out_of_range` for a missing table or column, `std::invalid_argument` for columns of unlike length.
    Enumeration(const TabellenEnumerationFormatSatz& satz, const ITableCache& tables);

    const std::vector<std::string>& getWerte() const { return werte_; }
    const std::vector<std::string>& getOberflaechenwerte() const { return oberflaechenwerte_; }

    /// The first place of the value in the list; the list's size for any other text.
    std::size_t getPosition(std::string_view value) const;
    bool contains(std::string_view value) const { return entries_.contains(value); }
    std::optional<std::string_view> findDisplayText(std::string_view value) const;
    std::optional<std::string_view> findValue(std::string_view displayText) const;

    /// Empty when the value or the category is not listed.
    std::string_view getCategoryValue(std::string_view value, std::string_view category) const;
    /// The categories that the form itself lists; none for a table.
    EnumerationCategoryValues getCategories() const;
    /// The values of the table rows whose category columns hold exactly these texts.
    std::set<std::string> getValuesInCategories(const std::vector<std::string>& categoryValues) const;

private:
    using TextMap = std::map<std::string, std::string, std::less<>>;

    /// What the first mention of a value says about it.
    struct Entry {
        std::size_t position;
        TextMap categories;
    };

    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    std::map<std::string, Entry, std::less<>> entries_;
    TextMap valuesByDisplayText_;
    /// Filled for a table only.
    std::map<std::vector<std::string>, std::set<std::string>> valuesByCategories_;
};

}  // namespace vestrarules_54_0
