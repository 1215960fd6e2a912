/*
 * Checks inflating a zlib stream, with the text on success and zlib's status on failure.
 */
#include "util/compression.h"

#include <array>

#include <gtest/gtest.h>

namespace tesk::util {
namespace {

constexpr auto kStream =
    std::to_array<unsigned char>({0x78, 0xDA, 0x73, 0xCC, 0xCB, 0x49, 0x4C, 0x4F, 0x05, 0x00, 0x07, 0xB8, 0x02, 0x49});

TEST(Compression, GivesTheTextThatTheStreamHolds) {
    // The declared size is an upper bound: 20 works as well as the exact 6, and the text is cut to
    // what was produced.
    for (const std::size_t declaredSize : {6U, 20U}) {
        const Inflated inflated = uncompress(kStream, declaredSize);
        EXPECT_TRUE(inflated.ok());
        EXPECT_EQ(inflated.text, "Anlage");
    }
}

TEST(Compression, ReportsZlibsStatus) {
    constexpr int kDataError = -3;
    constexpr int kBufferError = -5;
    EXPECT_EQ(uncompress(kStream, 3).status, kBufferError);
    // Without its first byte the stream no longer starts with a valid zlib header.
    EXPECT_EQ(uncompress(std::span(kStream).subspan(1), 6).status, kDataError);
}

}  // namespace
}  // namespace tesk::util
