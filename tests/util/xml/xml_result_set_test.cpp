/*
 * Builds result sets by hand, without reading a document, and pins their lookup and failure
 * behaviour. The helper resultsWith supplies two rows: row 0 without a key or matches, and row 1
 * with the key a[1]. Absent rows give empty answers, while a value that cannot be decoded throws
 * an exception.
 */
#include "util/xml/xml_result_set.h"

#include <gmock/gmock.h>

#include "util/xml/xerces_session.h"

namespace tesk::util::xml {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class XmlResultSetTest : public testing::Test {
protected:
    /// A row that found nothing, then a row "a[1]" with the values.
    static XmlResultSet resultsWith(std::initializer_list<std::string_view> values,
                                    const std::string& encoding = "UTF-8") {
        auto rows = std::make_shared<ResultRows>(2);
        rows->back().key = std::make_shared<const std::string>("a[1]");
        // The matches hold views. The tests pass string literals, so these stay valid after the
        // function returns.
        for (const std::string_view value : values) {
            rows->back().matches.push_back({.inner = value});
        }
        return {rows, encoding, true};
    }

private:
    XercesSession session_;
};

TEST_F(XmlResultSetTest, FindsARowByIndexOrByItsExactPath) {
    const XmlResultSet results = resultsWith({"a<!-- c -->b", "&amp;"});
    EXPECT_EQ(results.getValue(1), "ab");
    // Reading the values as a list leaves the comment in, whereas getValue for a single value
    // removes it. References are resolved here too.
    EXPECT_THAT(results.getValues("a[1]"), ElementsAre("a<!-- c -->b", "&"));
    // The row has two matches, so index 2 is one past the end.
    EXPECT_EQ(results.getRawElement(1, 2), std::nullopt);
    // Index 2 lies past the two rows, "a" is not the full key a[1], and an empty path must not
    // find the row that has no key.
    for (const RowSelector missing : {RowSelector(0), RowSelector(2), RowSelector("a"), RowSelector("")}) {
        EXPECT_FALSE(results.hasMatches(missing));
        EXPECT_EQ(results.getValue(missing), "");
        EXPECT_EQ(results.getRawValue(missing), std::nullopt);
        EXPECT_THAT(results.getAllSubResults(missing), IsEmpty());
    }
}

TEST_F(XmlResultSetTest, ReportsAbsentSubResults) {
    // The row has a match, but nothing was queried below it. The encoding flag is taken over from
    // the parent.
    const XmlResultSet none = resultsWith({"x"}).getSubResults(1);
    EXPECT_EQ(none.getErrorCode(), XmlReadError::NoResults);
    EXPECT_EQ(none.getErrorMessage(), "No results");
    EXPECT_TRUE(none.isEncodingDeclared());
    EXPECT_EQ(none.getCount(0), 0U);
}

TEST_F(XmlResultSetTest, NamesTheRowOfAValueThatCannotBeDecoded) {
    // The reference has no digits, so its number is 0, which the message reports as character #0.
    const auto decode = [] { return resultsWith({"&#x;"}).getValue(1); };
    EXPECT_THAT(decode, testing::Throws<XmlResultSet::ParseException>(
                            testing::Property(&XmlResultSet::ParseException::getKey, "a[1]")));
    EXPECT_THAT(decode, testing::ThrowsMessage<XmlResultSet::ParseException>(testing::StrEq(
                            "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ")));
}

TEST_F(XmlResultSetTest, KeepsItsRowsWhenTheEncodingIsUnknown) {
    const XmlResultSet results = resultsWith({"x"}, "no-such");
    EXPECT_EQ(results.getErrorCode(), XmlReadError::WrongEncoding);
    EXPECT_EQ(results.getErrorMessage(), "Konnte Transcoder fuer \"no-such\" nicht initialisieren");
    // The error is recorded beside the rows and does not block access to them.
    EXPECT_EQ(results.getValue(1), "x");
}

}  // namespace
}  // namespace tesk::util::xml
