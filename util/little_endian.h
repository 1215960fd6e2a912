// Numbers as bytes, the least significant first, whatever the byte order of the machine.
// Pure functions; any thread may call them.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tesk::util {

template <std::unsigned_integral Unsigned>
[[nodiscard]] constexpr std::array<std::uint8_t, sizeof(Unsigned)> toLittleEndian(Unsigned value) noexcept {
    std::array<std::uint8_t, sizeof(Unsigned)> bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = static_cast<std::uint8_t>(value >> (8 * index));
    }
    return bytes;
}

[[nodiscard]] constexpr std::uint32_t fromLittleEndian(std::span<const std::uint8_t, 4> bytes) noexcept {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        value |= std::uint32_t{bytes[index]} << (8 * index);
    }
    return value;
}

}  // namespace tesk::util
