// The MD5 message digest (RFC 1321). It mixes the seed of the random generator and is no protection against anyone.
// A plain value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tesk::digest {

class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    void update(std::span<const std::uint8_t> data) noexcept;
    void update(std::span<const std::uint8_t> data, std::size_t offset, std::size_t length) noexcept {
        update(data.subspan(offset, length));
    }

    /// The digest of all bytes absorbed so far. More may follow.
    [[nodiscard]] Digest digest() const noexcept;

private:
    static constexpr std::size_t kBlockSize = 64;

    void absorb(std::uint8_t byte) noexcept;
    void compressBlock() noexcept;

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<std::uint8_t, kBlockSize> block_{};
};

}  // namespace tesk::digest
