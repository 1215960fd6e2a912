/*
 * Converts numbers, flags and addresses to text and back through `std::to_chars`,
 * `std::from_chars` and a stream tied to the classic locale, so the process locale has no say. A
 * reader runs in two stages: a parser gives an optional, then the strict functions unwrap it
 * through `valueOrThrow` and the `OrDefault` ones through `value_or`. Both families therefore
 * accept the same texts.
 */
#include "util/conversion.h"

#include <algorithm>
#include <array>
#include <locale>
#include <sstream>
#include <typeinfo>

#include "util/letter_case.h"
#include "util/number_text.h"

namespace tesk::util {
namespace {

// The general format drops trailing zeros and turns to an exponent when the digits do not suffice:
// with 4 digits, 0.5 gives "0,5" and 12346 gives "1,235e+04". With 13 digits the longest result
// has 20 characters, as in "-1,234567890123e-100"; more digits need a new look at the buffer size.
std::string withSignificantDigits(double value, int digits) {
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    std::string text(buffer.data(), written.ptr);
    std::ranges::replace(text, '.', ',');
    return text;
}

// Gives nothing for a word of neither kind, so that `toBoolOrDefault` can tell an unknown word
// from a clear no.
std::optional<bool> parseFlag(std::string_view text) {
    if (utf8str::isTrueText(text)) {
        return true;
    }
    const std::string word = utf8str::toLower(text);
    if (word == "false" || word == "no" || word == "nein" || word == "0") {
        return false;
    }
    return std::nullopt;
}

template <std::floating_point Real>
std::optional<Real> parseReal(std::string_view text) {
    std::string number = utf8str::prepareDecimal(text);
    // `std::from_chars` reads only the point as the separator, whatever the locale.
    std::ranges::replace(number, ',', '.');
    Real value = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // Anything left over behind the number, such as a second separator, keeps `stop` before `end`.
    // A value too large for the type, such as 1e39 for a float, sets `error`.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <typename Value>
Value valueOrThrow(std::optional<Value> value) {
    if (!value) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(Value));
    }
    return *value;
}

}  // namespace

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string toString(float value) {
    return withSignificantDigits(value, 4);
}

std::string toString(double value) {
    return withSignificantDigits(value, 13);
}

std::string toString(const void* address) {
    std::ostringstream stream;
    // A new stream takes the global locale, so this must come before the output.
    stream.imbue(std::locale::classic());
    stream.exceptions(std::ios::badbit);
    stream << address;
    return stream.str();
}

std::int32_t toInt(std::string_view text) {
    return valueOrThrow(parseInteger<std::int32_t>(text));
}

// Stays at 32 bits: "2147483648" throws here, while `toLongLong` reads it.
std::int32_t toLong(std::string_view text) {
    return toInt(text);
}

std::int64_t toLongLong(std::string_view text) {
    return valueOrThrow(parseInteger<std::int64_t>(text));
}

std::uint32_t toUnsignedInt(std::string_view text) {
    return valueOrThrow(parseInteger<std::uint32_t>(text));
}

std::uint32_t toUnsignedLong(std::string_view text) {
    return toUnsignedInt(text);
}

bool toBool(std::string_view text) {
    return valueOrThrow(parseFlag(text));
}

float toFloat(std::string_view text) {
    return valueOrThrow(parseReal<float>(text));
}

double toDouble(std::string_view text) {
    return valueOrThrow(parseReal<double>(text));
}

// A value out of range gives the default too: "3000000000" with the default 7 gives 7.
std::int32_t toIntOrDefault(std::string_view text, std::int32_t defaultValue) {
    return parseInteger<std::int32_t>(text).value_or(defaultValue);
}

std::int32_t toLongOrDefault(std::string_view text, std::int32_t defaultValue) {
    return toIntOrDefault(text, defaultValue);
}

std::int64_t toLongLongOrDefault(std::string_view text, std::int64_t defaultValue) {
    return parseInteger<std::int64_t>(text).value_or(defaultValue);
}

std::uint32_t toUnsignedIntOrDefault(std::string_view text, std::uint32_t defaultValue) {
    return parseInteger<std::uint32_t>(text).value_or(defaultValue);
}

std::uint32_t toUnsignedLongOrDefault(std::string_view text, std::uint32_t defaultValue) {
    return toUnsignedIntOrDefault(text, defaultValue);
}

bool toBoolOrDefault(std::string_view text, bool defaultValue) {
    return parseFlag(text).value_or(defaultValue);
}

float toFloatOrDefault(std::string_view text, float defaultValue) {
    return parseReal<float>(text).value_or(defaultValue);
}

double toDoubleOrDefault(std::string_view text, double defaultValue) {
    return parseReal<double>(text).value_or(defaultValue);
}

}  // namespace tesk::util
