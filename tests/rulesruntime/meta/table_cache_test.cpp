/*
 * Small CSV texts are compressed with zlib, wrapped as tables and read back through the cache. The
 * tests cover the parsed columns, two tables of one name and texts that are refused. Damage shows
 * while the cache is constructed, before a table is asked for.
 */
#include "rulesruntime/meta/table_cache.h"

#include <array>

#include <gmock/gmock.h>
#include <zlib.h>

namespace vestrarules_54_0 {
namespace {

using testing::ThrowsMessage;

std::vector<unsigned char> deflated(std::string_view text) {
    const std::vector<unsigned char> input(text.begin(), text.end());
    uLongf size = compressBound(input.size());
    std::vector<unsigned char> output(size);
    // compress reads size as the capacity of the buffer and overwrites it with the length written,
    // which the resize below relies on.
    compress(output.data(), &size, input.data(), input.size());
    output.resize(size);
    return output;
}

ITableCache cacheOf(std::string_view text, std::size_t surplusSize = 0) {
    const std::vector<unsigned char> data = deflated(text);
    // A surplus makes the declared length larger than the text that the bytes unpack to.
    return ITableCache(std::array{CompressedTable{"T", text.size() + surplusSize, data}});
}

TEST(TableCache, ReadsTrimmedColumnsAndSkipsEmptyLines) {
    EXPECT_EQ(cacheOf(" A ;B\r\n1; 2\r\n\n3;\n").getTabelle("T"),
              (ITableCache::Tabelle{{"A", {"1", "3"}}, {"B", {"2", ""}}}));
    EXPECT_THROW(cacheOf("A").getTabelle("U"), std::out_of_range);
}

TEST(TableCache, KeepsTheFirstTableOfAName) {
    const std::vector<unsigned char> first = deflated("A");
    const std::vector<unsigned char> second = deflated("B");
    const ITableCache cache(std::array{CompressedTable{"T", 1, first}, CompressedTable{"T", 1, second}});
    EXPECT_TRUE(cache.getTabelle("T").contains("A"));
}

TEST(TableCache, RefusesDamagedTables) {
    // The trailing separator gives the second line a third, empty value against two headers.
    EXPECT_THAT(
        [] { cacheOf("A;B\n1;2;"); },
        ThrowsMessage<std::runtime_error>("Erroneous csv-file T values 1;2; do not correspond to header size 2"));
    // The line after the header holds a lone carriage return and is refused, whereas the bare
    // newline in the first test is skipped.
    EXPECT_THROW(cacheOf("A;B\r\n\r\n"), std::runtime_error);
    EXPECT_THAT([] { cacheOf("A;B", 1); },
                ThrowsMessage<std::runtime_error>("0 != Z_OK || 3 != static_cast<uLongf>(4)"));
}

}  // namespace
}  // namespace vestrarules_54_0
