// What a read found: a row of matches for each query, and the outcome of the read as a code and a message.
// An immutable value, cheap to copy and free to share. Its ranges view the caller's buffer, which must outlive them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tesk::util::xml {

enum class XmlReadError : std::int32_t {
    None = 0,
    WrongEncoding = 1,
    Parser = 2,
    NotWellFormed = 3,
    /// The reader itself refused the document, for example because it declares entities or is nested too deeply.
    Handler = 4,
    NoResults = 5,
};

/// From prefix to URI; the default namespace has the empty prefix.
using NamespaceDeclarations = std::map<std::string, std::string>;

struct XmlMatch {
    /// The content of the element, or the value of the attribute.
    std::string_view inner;
    /// The element with its tags; empty for an attribute.
    std::string_view outer;
    /// Declared on the element itself; null if there are none.
    std::shared_ptr<const NamespaceDeclarations> namespaces;
};

struct ResultRow;
using ResultRows = std::vector<ResultRow>;

struct ResultRow {
    /// The query's path; null if nothing was found for it.
    std::shared_ptr<const std::string> key;
    std::vector<XmlMatch> matches;
    /// For each match of a query with children, a row per child.
    std::vector<std::shared_ptr<const ResultRows>> subResults;
};

/// Names a row, by the index that XPathQuery::add returned or by the query's path exactly as it was written.
class RowSelector {
public:
    // NOLINTBEGIN(google-explicit-constructor): an index or a path is passed wherever a row is asked for.
    RowSelector(std::integral auto index) : selector_(static_cast<std::size_t>(index)) {}
    RowSelector(const std::convertible_to<std::string_view> auto& key) : selector_(std::string_view(key)) {}
    // NOLINTEND(google-explicit-constructor)

    /// Null if there is no such row.
    [[nodiscard]] const ResultRow* findIn(const ResultRows& rows) const;

private:
    std::variant<std::size_t, std::string_view> selector_;
};

/// A missing row behaves like a row without matches.
class XmlResultSet {
public:
    /// A value holds a character reference without digits.
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;

        /// The path of the query whose value it is. Set by getValue, left empty by getValues.
        [[nodiscard]] const std::string& getKey() const { return key_; }
        void setKey(std::string key) { key_ = std::move(key); }

    private:
        std::string key_;
    };

    XmlResultSet() = default;
    /// A successful read, unless there is no transcoder for `encoding`. `rows` may be null.
    XmlResultSet(std::shared_ptr<const ResultRows> rows, const std::string& encoding, bool encodingDeclared);
    /// A failed read, with the rows recorded before the failure if there are any.
    XmlResultSet(XmlReadError code, std::string message, bool encodingDeclared,
                 std::shared_ptr<const ResultRows> rows = nullptr);

    [[nodiscard]] bool hasError() const { return errorCode_ != XmlReadError::None; }
    [[nodiscard]] XmlReadError getErrorCode() const { return errorCode_; }
    [[nodiscard]] std::string getErrorMessage() const { return errorMessage_; }
    /// Whether the document's XML declaration names an encoding.
    [[nodiscard]] bool isEncodingDeclared() const { return encodingDeclared_; }

    [[nodiscard]] bool hasMatches(RowSelector row) const;
    [[nodiscard]] std::size_t getCount(RowSelector row) const;

    /// The source text of the first match's content.
    [[nodiscard]] std::optional<std::string_view> getRawValue(RowSelector row) const;
    [[nodiscard]] std::vector<std::string_view> getRawValues(RowSelector row) const;
    /// The source text of a matched element, from its '<' to the end of its end tag.
    [[nodiscard]] std::optional<std::string_view> getRawElement(RowSelector row, std::size_t matchIndex) const;

    /// The text of the first match; empty if there is none or it holds an unknown reference.
    [[nodiscard]] std::string getValue(RowSelector row, bool resolveReferences = true,
                                       bool removeComments = true) const;
    /// The texts of all matches, with references resolved and comments kept.
    [[nodiscard]] std::vector<std::string> getValues(RowSelector row) const;
    [[nodiscard]] std::vector<NamespaceDeclarations> getNamespaces(RowSelector row) const;

    /// The child queries' results for the first match; XmlReadError::NoResults if there are none.
    [[nodiscard]] XmlResultSet getSubResults(RowSelector row) const;
    /// The child queries' results for every match.
    [[nodiscard]] std::vector<XmlResultSet> getAllSubResults(RowSelector row) const;

private:
    [[nodiscard]] const ResultRow& rowAt(RowSelector row) const;
    [[nodiscard]] XmlResultSet subResultSet(std::shared_ptr<const ResultRows> rows) const;

    std::shared_ptr<const ResultRows> rows_;
    std::string errorMessage_;
    XmlReadError errorCode_ = XmlReadError::None;
    bool encodingDeclared_ = false;
};

}  // namespace tesk::util::xml
