// Numbers and flags to text and back, the same whatever locale the host process has set.
// Pure functions; any thread may call them.
#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace tesk::util {

template <std::integral Integer>
[[nodiscard]] std::string toString(Integer value) {
    return std::to_string(value);
}

[[nodiscard]] std::string toString(bool value);
/// Four significant digits and a decimal comma.
[[nodiscard]] std::string toString(float value);
/// Thirteen significant digits and a decimal comma.
[[nodiscard]] std::string toString(double value);
[[nodiscard]] std::string toString(const void* address);

/// Two digits for each byte of the type, where an `unsigned long` counts as the 32-bit type that it is in the host.
/// The digits are a minimum: a value that needs more keeps them all.
template <std::unsigned_integral Unsigned>
[[nodiscard]] std::string toHexString(Unsigned value, bool upperCase) {
    constexpr std::size_t width = std::same_as<Unsigned, unsigned long> ? 8 : 2 * sizeof(Unsigned);
    const std::string_view digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(2 * sizeof(Unsigned), '0');
    std::uint64_t rest = value;
    std::size_t position = text.size();
    for (; rest != 0; rest /= 16) {
        text[--position] = digits[rest % 16];
    }
    return text.substr(std::min(position, text.size() - width));
}

/// Reads a text that is an optional sign followed by decimal digits, and nothing else. Gives nothing for any other
/// text, for a value outside the type, and for a minus sign when the type is unsigned.
template <std::integral Integer>
[[nodiscard]] std::optional<Integer> parseInteger(std::string_view text) noexcept {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Integer value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Each reader throws `boost::bad_lexical_cast` for a text that it rejects. A `long` has 32 bits, as it has in the host.

[[nodiscard]] std::int32_t toInt(std::string_view text);
[[nodiscard]] std::int32_t toLong(std::string_view text);
[[nodiscard]] std::int64_t toLongLong(std::string_view text);
[[nodiscard]] std::uint32_t toUnsignedInt(std::string_view text);
[[nodiscard]] std::uint32_t toUnsignedLong(std::string_view text);
/// "true", "yes", "ja", "ok" and "1" against "false", "no", "nein" and "0", in any letter case.
[[nodiscard]] bool toBool(std::string_view text);
/// The decimal separator is a comma or a point; white space around the number is ignored.
[[nodiscard]] float toFloat(std::string_view text);
[[nodiscard]] double toDouble(std::string_view text);

// The same readers, answering a rejected text with the default.

[[nodiscard]] std::int32_t toIntOrDefault(std::string_view text, std::int32_t defaultValue);
[[nodiscard]] std::int32_t toLongOrDefault(std::string_view text, std::int32_t defaultValue);
[[nodiscard]] std::int64_t toLongLongOrDefault(std::string_view text, std::int64_t defaultValue);
[[nodiscard]] std::uint32_t toUnsignedIntOrDefault(std::string_view text, std::uint32_t defaultValue);
[[nodiscard]] std::uint32_t toUnsignedLongOrDefault(std::string_view text, std::uint32_t defaultValue);
[[nodiscard]] bool toBoolOrDefault(std::string_view text, bool defaultValue);
[[nodiscard]] float toFloatOrDefault(std::string_view text, float defaultValue);
[[nodiscard]] double toDoubleOrDefault(std::string_view text, double defaultValue);

}  // namespace tesk::util
