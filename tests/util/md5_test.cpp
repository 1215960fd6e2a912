#include "util/md5.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "util/conversion.h"

namespace tesk::digest {
namespace {

std::string hex(const MD5::Digest& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += util::toHexString(byte, false);
    }
    return text;
}

TEST(Md5, ReproducesTheSuiteOfRfc1321AcrossUpdates) {
    const std::pair<std::string_view, std::string_view> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, expected] : suite) {
        const std::vector<std::uint8_t> bytes(message.begin(), message.end());
        const std::size_t half = bytes.size() / 2;
        MD5 md5;
        md5.update(bytes, 0, half);
        (void)md5.digest();
        md5.update(bytes, half, bytes.size() - half);
        EXPECT_EQ(hex(md5.digest()), expected) << message;
    }
}

}  // namespace
}  // namespace tesk::digest
