/*
 * Reads and writes German number texts by taking them apart at the sign and at the decimal comma.
 * Several functions pair minusSignOf with unsignedDigits, so a minus is put back in front and a
 * plus disappears. The strict parsers ask isDecimalNumber first and give 0 when it refuses, while
 * the lenient ones hand the raw text to leadingInteger.
 */
#include "util/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>

#include "util/ascii.h"
#include "util/code_points.h"
#include "util/conversion.h"
#include "util/letter_case.h"
#include "util/text.h"
#include "util/text_format.h"

namespace tesk::util::utf8str {
namespace {

/// "-" for a negative number, else the empty text.
std::string minusSignOf(std::string_view text) {
    return trimLeft(text).starts_with('-') ? "-" : "";
}

bool allDigits(std::string_view text) noexcept {
    // Holds for the empty text too: isDecimalNumber therefore accepts ",5", and isInteger has to
    // test for emptiness itself.
    return std::ranges::all_of(text, ascii::isDigit);
}

std::int64_t leadingInteger(const std::string& text) noexcept {
    // Stops at the first character that is no digit and holds an overflowing value at the 64-bit
    // limit, so "12,75" gives 12. strtoll needs a terminated string, which a view does not
    // promise.
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

std::string_view stripSign(std::string_view text) noexcept {
    text = trim(text);
    return text.starts_with('+') || text.starts_with('-') ? trimLeft(text.substr(1)) : text;
}

std::string_view unsignedDigits(std::string_view text) noexcept {
    const std::string_view digits = stripSign(text);
    // The literal outlives the call. The result is never empty, so prepareDecimal may read its
    // first character.
    return digits.empty() ? "0" : digits;
}

std::string signedDigits(std::string_view text) {
    return minusSignOf(text).append(unsignedDigits(text));
}

std::string prepareDecimal(std::string_view text) {
    const std::string_view digits = unsignedDigits(text);
    return minusSignOf(text).append(ascii::isDigit(digits.front()) ? "" : "0").append(digits);
}

std::string normalizeNumber(std::string_view text) {
    std::string_view digits = unsignedDigits(text);
    // Stops before the last digit and before a zero in front of the comma: "000" gives "0" and
    // "00,5" gives "0,5".
    while (digits.size() > 1 && digits[0] == '0' && digits[1] != ',') {
        digits.remove_prefix(1);
    }
    return minusSignOf(text).append(digits);
}

std::string insertThousandsSeparators(std::string_view text) {
    std::string_view integerPart = substringBeforeLast(text, ",");
    const std::string_view fraction = text.substr(integerPart.size());
    std::string result;
    if (const std::size_t sign = integerPart.find_last_of("+-"); sign != kNoPosition) {
        result += integerPart[sign];
        integerPart.remove_prefix(sign + 1);
    }
    for (std::size_t index = 0; index < integerPart.size(); ++index) {
        // A point goes in where a multiple of three characters is left: in 1234567 before the 2
        // and the 5. Each character counts as a digit, so the integer part must come without
        // points.
        if (index > 0 && (integerPart.size() - index) % 3 == 0) {
            result += '.';
        }
        result += integerPart[index];
    }
    result.append(fraction);
    return result;
}

bool isInteger(std::string_view text) noexcept {
    const std::string_view digits = stripSign(text);
    return !digits.empty() && allDigits(digits);
}

bool isDecimalNumber(std::string_view text) noexcept {
    const auto [integerPart, fraction] = splitOnce(",", stripSign(text));
    return !trim(text).empty() && allDigits(integerPart) && allDigits(fraction);
}

bool hasTwoDecimals(std::string_view text) noexcept {
    // Trimming keeps white space at the end from counting as a decimal.
    return isDecimalNumber(text) && splitOnce(",", trim(text)).after.size() == 2;
}

bool isTrueText(std::string_view text) {
    const std::string word = toLower(text);
    return word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1";
}

double parseDecimal(std::string_view text) {
    return isDecimalNumber(text) ? toDoubleOrDefault(text, 0) : 0;
}

float parseDecimalAsFloat(std::string_view text) {
    using Limits = std::numeric_limits<float>;
    const double value = parseDecimal(text);
    // Converting a double beyond the float range is undefined, so such values are answered before
    // the cast.
    if (std::abs(value) > Limits::max()) {
        return value < 0 ? -Limits::infinity() : Limits::infinity();
    }
    return static_cast<float>(value);
}

std::int64_t toInt64(std::string_view text) {
    // signedDigits closes the gap in "- 12,9", which strtoll would not read. The conversion then
    // stops at the comma and gives -12.
    return isDecimalNumber(text) ? leadingInteger(signedDigits(text)) : 0;
}

std::int32_t parseIntLenient(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamping in 64 bits comes before the narrowing, so "3000000000" gives 2147483647 and does
    // not wrap.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(leadingInteger(std::string(text)), Limits::min(), Limits::max()));
}

std::int32_t parseLongLenient(std::string_view text) {
    return parseIntLenient(text);
}

std::string globalDecimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

std::string zeroPad(std::string_view text, std::size_t width) {
    return padLeft(unsignedDigits(text), width, u'0');
}

std::string zeroPadSigned(std::string_view text, std::size_t width) {
    return minusSignOf(text) + zeroPad(text, width);
}

std::string formatDecimalComma(double value, int decimals) {
    // The sign, the integer digits of the largest double, the point, and the six decimals that a negative count means.
    constexpr std::size_t kLongestWithoutDecimals = 1 + 309 + 1 + 6;
    std::string text(kLongestWithoutDecimals + static_cast<std::size_t>(std::max(decimals, 0)), '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    // to_chars writes a point in any locale, and the buffer holds the longest result, so the error
    // code is not needed.
    return replaceAll(std::string_view(text.data(), written.ptr), ".", ",");
}

}  // namespace tesk::util::utf8str
