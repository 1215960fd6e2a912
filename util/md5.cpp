/*
 * Computes an MD5 digest of data that may arrive in pieces. Each byte goes through `absorb`, which
 * fills `block_` and has `compressBlock` mix a full block into `state_`. `byteCount_` gives both
 * the place in the block and the length that `digest` appends, so it has to grow with each byte
 * taken in.
 */
#include "util/md5.h"

#include <algorithm>
#include <bit>

#include "util/little_endian.h"

namespace tesk::digest {
namespace {

constexpr std::size_t kWordSize = 4;
constexpr std::size_t kWordsPerBlock = 16;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, 64> kSines = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

/// A round visits every word of the block once.
struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::size_t firstWord;
    // Odd in each round, so it shares no factor with 16 and the 16 indexes of a round all differ.
    std::size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr std::array<Round, 4> kRounds = {{
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
}};

}  // namespace

void MD5::update(std::span<const std::uint8_t> data) noexcept {
    for (const std::uint8_t byte : data) {
        absorb(byte);
    }
}

MD5::Digest MD5::digest() const noexcept {
    const auto bitCount = util::toLittleEndian(byteCount_ * 8);
    // Padding a copy leaves this object as it was, so more data can follow and `digest` can be
    // called again.
    MD5 padded = *this;
    padded.absorb(0x80);
    // Leaves just enough room for the length, in a further block if need be. With a length of 8
    // bytes, 3 bytes of data take 0x80 and 52 zeros to reach 56, while 56 bytes take 0x80 and 63
    // zeros to reach 120.
    while ((padded.byteCount_ + bitCount.size()) % kBlockSize != 0) {
        padded.absorb(0);
    }
    padded.update(bitCount);

    Digest result{};
    auto* next = result.data();
    for (const std::uint32_t word : padded.state_) {
        next = std::copy_n(util::toLittleEndian(word).begin(), kWordSize, next);
    }
    return result;
}

void MD5::absorb(std::uint8_t byte) noexcept {
    block_[byteCount_ % kBlockSize] = byte;
    if (++byteCount_ % kBlockSize == 0) {
        compressBlock();
    }
}

void MD5::compressBlock() noexcept {
    auto registers = state_;
    for (std::size_t step = 0; step < kSines.size(); ++step) {
        const Round& round = kRounds[step / kWordsPerBlock];
        // `step` runs on through the rounds, but multiples of 16 drop out: step 17, in the second
        // round, reads word (1 + 5 * 17) % 16 = 6.
        const std::size_t wordIndex = (round.firstWord + round.wordStride * step) % kWordsPerBlock;
        const std::uint32_t word =
            util::fromLittleEndian(std::span(block_).subspan(wordIndex * kWordSize).first<kWordSize>());
        // Copies the four values, so the assignment below can shift them along without reading one
        // that it has already replaced.
        const auto [a, b, c, d] = registers;
        const std::uint32_t sum = a + round.mix(b, c, d) + word + kSines[step];
        registers = {d, b + std::rotl(sum, round.rotations[step % round.rotations.size()]), b, c};
    }
    for (std::size_t index = 0; index < state_.size(); ++index) {
        state_[index] += registers[index];
    }
}

}  // namespace tesk::digest
