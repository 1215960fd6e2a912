/*
 * Answers questions about the rows that a read has recorded. The getters resolve their selector
 * through rowAt, which supplies an empty row where there is none, so they need to deal only with a
 * row that has no matches. The raw getters return views into the document, while the value getters
 * decode into new strings on each call. The rows of child queries are wrapped in result sets of
 * their own, which share them.
 */
#include "util/xml/xml_result_set.h"

#include <algorithm>
#include <type_traits>

#include "util/xml/xml_transcoder.h"
#include "util/xml/xml_value.h"

namespace tesk::util::xml {
namespace {

template <typename Item, typename Convert>
auto convertAll(const std::vector<Item>& items, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const Item&>> converted;
    converted.reserve(items.size());
    for (const Item& item : items) {
        converted.push_back(convert(item));
    }
    return converted;
}

}  // namespace

const ResultRow* RowSelector::findIn(const ResultRows& rows) const {
    if (const auto* index = std::get_if<std::size_t>(&selector_)) {
        // A negative index has become a huge one in the selector's conversion, so it finds nothing
        // either.
        return *index < rows.size() ? &rows[*index] : nullptr;
    }
    const auto key = std::get<std::string_view>(selector_);
    // Rows without a key are passed over, so a query that found nothing cannot be reached by its
    // path. If two rows have the same path, the first one is taken.
    const auto found = std::ranges::find_if(rows, [key](const ResultRow& row) { return row.key && *row.key == key; });
    return found != rows.end() ? &*found : nullptr;
}

XmlResultSet::XmlResultSet(std::shared_ptr<const ResultRows> rows, const std::string& encoding, bool encodingDeclared)
    : rows_(std::move(rows)), encodingDeclared_(encodingDeclared) {
    if (!makeTranscoder(encoding)) {
        // The rows stay in place, so the getters still answer from them although hasError is true.
        errorCode_ = XmlReadError::WrongEncoding;
        errorMessage_ = noTranscoderMessage(encoding);
    }
}

XmlResultSet::XmlResultSet(XmlReadError code, std::string message, bool encodingDeclared,
                           std::shared_ptr<const ResultRows> rows)
    : rows_(std::move(rows)),
      errorMessage_(std::move(message)),
      errorCode_(code),
      encodingDeclared_(encodingDeclared) {}

bool XmlResultSet::hasMatches(RowSelector row) const {
    return getCount(row) != 0;
}

std::size_t XmlResultSet::getCount(RowSelector row) const {
    return rowAt(row).matches.size();
}

std::optional<std::string_view> XmlResultSet::getRawValue(RowSelector row) const {
    const auto& matches = rowAt(row).matches;
    // An empty element gives an empty view, and only a row without matches gives nullopt.
    return matches.empty() ? std::nullopt : std::optional(matches.front().inner);
}

std::vector<std::string_view> XmlResultSet::getRawValues(RowSelector row) const {
    return convertAll(rowAt(row).matches, [](const XmlMatch& match) { return match.inner; });
}

std::optional<std::string_view> XmlResultSet::getRawElement(RowSelector row, std::size_t matchIndex) const {
    const auto& matches = rowAt(row).matches;
    return matchIndex < matches.size() ? std::optional(matches[matchIndex].outer) : std::nullopt;
}

std::string XmlResultSet::getValue(RowSelector row, bool resolveReferences, bool removeComments) const {
    const ResultRow& found = rowAt(row);
    if (found.matches.empty()) {
        return {};
    }
    try {
        // Decodes the first match only, so a malformed reference in a later match does not throw
        // here.
        return decodeValue(found.matches.front().inner, {resolveReferences, removeComments});
    } catch (ParseException& error) {
        if (found.key) {
            // The exception is caught by reference and passed on by a bare throw, so the caller
            // receives the same object with the key in it.
            error.setKey(*found.key);
        }
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(RowSelector row) const {
    return convertAll(rowAt(row).matches,
                      [](const XmlMatch& match) { return decodeValue(match.inner, {.removeComments = false}); });
}

std::vector<NamespaceDeclarations> XmlResultSet::getNamespaces(RowSelector row) const {
    return convertAll(rowAt(row).matches, [](const XmlMatch& match) {
        // A match without declarations adds an empty map, which keeps the result in step with
        // getRawValues, index by index.
        return match.namespaces ? *match.namespaces : NamespaceDeclarations();
    });
}

XmlResultSet XmlResultSet::getSubResults(RowSelector row) const {
    const auto& subResults = rowAt(row).subResults;
    if (subResults.empty()) {
        return {XmlReadError::NoResults, "No results", encodingDeclared_};
    }
    return subResultSet(subResults.front());
}

std::vector<XmlResultSet> XmlResultSet::getAllSubResults(RowSelector row) const {
    return convertAll(rowAt(row).subResults, [this](const auto& rows) { return subResultSet(rows); });
}

const ResultRow& XmlResultSet::rowAt(RowSelector row) const {
    // Static, because the getters go on using the returned reference after this call.
    static const ResultRow kMissing;
    const ResultRow* const found = rows_ ? row.findIn(*rows_) : nullptr;
    return found != nullptr ? *found : kMissing;
}

XmlResultSet XmlResultSet::subResultSet(std::shared_ptr<const ResultRows> rows) const {
    // The code is None even if this set itself carries an error.
    return {XmlReadError::None, {}, encodingDeclared_, std::move(rows)};
}

}  // namespace tesk::util::xml
