/*
 * Decodes Base64 text by gathering six bits per character and giving out a byte whenever eight are
 * pending. `base64Decode` does the work; the buffer variant decodes into a string first, so a
 * failure leaves the caller's buffer as it was.
 */
#include "util/base64.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "util/text.h"

namespace tesk::util {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kFill = '=';
constexpr int kLongestPadding = 2;
constexpr const char* kInvalidParameter = "Invalid parameter";

std::uint32_t sextet(char character) {
    const std::size_t value = kAlphabet.find(character);
    if (value == std::string_view::npos) {
        throw std::runtime_error(character == kFill ? "Invalid source, misplaced fill character"
                                                    : "Invalid source, character outside the Base64 alphabet");
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string base64Decode(std::string_view text) {
    std::string characters = utf8str::removeAnyOf(text, "\r\n");
    std::string bytes;
    // Also the length check: it counts padding, so it must run before the fill characters go.
    // "QUI=" reserves 3 bytes and yields 2.
    bytes.reserve(base64DecodedSize(characters.size()));
    // Takes off two at most; a third "=" stays and makes `sextet` throw.
    for (int padding = 0; padding < kLongestPadding && characters.ends_with(kFill); ++padding) {
        characters.pop_back();
    }

    std::uint32_t bits = 0;
    unsigned pendingBits = 0;
    for (const char character : characters) {
        bits = (bits << 6U) | sextet(character);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            // For "QUI=", 16 and 20 make 1044, and 1044 >> 4 is 65, "A", with four bits left over.
            // The cast drops older bits above the byte.
            bytes += static_cast<char>(bits >> pendingBits);
        }
    }
    return bytes;
}

std::size_t base64DecodeBuffer(std::span<char> buffer, std::string_view text) {
    if (buffer.data() == nullptr || text.data() == nullptr) {
        throw std::runtime_error(kInvalidParameter);
    }
    const std::string bytes = base64Decode(text);
    if (bytes.size() > buffer.size()) {
        throw std::runtime_error(kInvalidParameter);
    }
    std::ranges::copy(bytes, buffer.begin());
    return bytes.size();
}

std::size_t base64DecodedSize(std::size_t length) {
    if (length % 4 != 0) {
        throw std::runtime_error("Invalid source, size is not a multiple of 4");
    }
    return length / 4 * 3;
}

}  // namespace tesk::util
