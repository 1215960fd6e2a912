/*
 * Converts between Unicode labels and their ASCII form, and applies this to the domain of an
 * address. The encoder and the decoder walk the same sequence of states, a code point n and a
 * place in the text, and must call threshold and adapt with the same values, or the digits would
 * be read wrongly. Code points are kept as char16_t, one unit for each. Failures travel as
 * PunycodeException from require up to convertDomain, which turns them into an empty optional.
 */
#include "util/punycode.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "util/ascii.h"
#include "util/code_points.h"
#include "util/concat.h"
#include "util/letter_case.h"
#include "util/text.h"
#include "util/text_validation.h"
#include "util/utf8.h"

namespace tesk::util::utf8str {
namespace {

// The parameters of RFC 3492, section 5. Variables are named as in its section 6.
constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 0x80;
constexpr char kDelimiter = '-';
// The place in this text is the digit's value: "a" is 0, "z" is 25, "0" is 26 and "9" is 35.
constexpr std::string_view kDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::uint32_t kMaxInt = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kMaxCodePoint = std::numeric_limits<char16_t>::max();

constexpr std::string_view kAcePrefix = "xn--";

constexpr const char* kEncodingOverflow = "Punycode encoding: Overflow";
constexpr const char* kDecodingOverflow = "Punycode decoding: Overflow";
constexpr const char* kInvalidSource = "Punycode decoding: Invalid source string";
constexpr const char* kNonBasicSource = "Punycode decoding: Non-basic code points in source string";

void require(bool condition, const char* failureMessage) {
    if (!condition) {
        throw PunycodeException(failureMessage);
    }
}

std::uint32_t threshold(std::uint32_t k, std::uint32_t bias) noexcept {
    // The same as holding k - bias between 1 and 26, but without going below zero in unsigned
    // arithmetic: bias 72 gives 1 for k = 36 and 26 for k = 108.
    return std::clamp(k, bias + kTMin, bias + kTMax) - bias;
}

// Derives the bias for the next number from the size of the last. Dividing delta first keeps the
// addition within 32 bits, and after the loop delta is at most 455, so the last product cannot
// overflow. A first delta of 745 with 6 points shrinks to 1, and 36 * 1 / 39 gives a bias of 0.
std::uint32_t adapt(std::uint32_t delta, std::uint32_t pointCount, bool isFirst) noexcept {
    delta /= isFirst ? kDamp : 2;
    delta += delta / pointCount;
    std::uint32_t k = 0;
    for (; delta > (kBase - kTMin) * kTMax / 2; k += kBase) {
        delta /= kBase - kTMin;
    }
    return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

void appendNumber(std::string& output, std::uint32_t q, std::uint32_t bias) {
    // A digit below its threshold ends the number, so no separator is needed. With bias 72, 745
    // becomes the digits 10, 21 and 0, written "kva".
    for (std::uint32_t k = kBase; q >= threshold(k, bias); k += kBase) {
        const std::uint32_t t = threshold(k, bias);
        output += kDigits[t + (q - t) % (kBase - t)];
        q = (q - t) / (kBase - t);
    }
    output += kDigits[q];
}

std::uint32_t takeDigit(std::string_view& input) {
    require(!input.empty(), kInvalidSource);
    const char character = input.front();
    input.remove_prefix(1);
    const std::size_t digit =
        ascii::isUpper(character) ? static_cast<std::size_t>(character - 'A') : kDigits.find(character);
    require(digit != kNoPosition, kInvalidSource);
    return static_cast<std::uint32_t>(digit);
}

/// Takes one number from the input and returns `i` increased by it.
std::uint32_t addNumber(std::string_view& input, std::uint32_t i, std::uint32_t bias) {
    std::uint32_t w = 1;
    for (std::uint32_t k = kBase;; k += kBase) {
        const std::uint32_t digit = takeDigit(input);
        // Dividing the room that is left tests for the overflow without causing it. "kva" adds 10,
        // 21 * 35 and 0, which makes 745 again.
        require(digit <= (kMaxInt - i) / w, kDecodingOverflow);
        i += digit * w;
        const std::uint32_t t = threshold(k, bias);
        if (digit < t) {
            return i;
        }
        require(w <= kMaxInt / (kBase - t), kDecodingOverflow);
        w *= kBase - t;
    }
}

std::uint32_t smallestFrom(std::uint32_t n, std::u16string_view codePoints) noexcept {
    std::uint32_t smallest = kMaxCodePoint;
    for (const char16_t codePoint : codePoints) {
        if (codePoint >= n && codePoint < smallest) {
            smallest = codePoint;
        }
    }
    return smallest;
}

std::optional<std::string> convertDomain(std::string_view address, std::string (*convertLabel)(std::string_view)) {
    const std::string_view domain = substringAfterLast(address, "@");
    std::string result(address.substr(0, address.size() - domain.size()));
    try {
        for (const std::string_view label : splitAny(domain, ".")) {
            result += convertLabel(label);
            result += '.';
        }
    } catch (const PunycodeException&) {
        return std::nullopt;
    }
    result.pop_back();
    return result;
}

}  // namespace

std::string punycodeEncode(std::string_view text) {
    std::u16string codePoints;
    std::string output;
    for (std::size_t position = 0; position < text.size();) {
        codePoints += nextCodePoint(position, text);
        if (codePoints.back() < kInitialN) {
            output += static_cast<char>(codePoints.back());
        }
    }
    const auto basicCount = static_cast<std::uint32_t>(output.size());
    if (basicCount > 0) {
        output += kDelimiter;
    }

    std::uint32_t delta = 0;
    std::uint32_t bias = kInitialBias;
    for (std::uint32_t n = kInitialN, handled = basicCount; handled < codePoints.size(); ++delta, ++n) {
        const std::uint32_t m = smallestFrom(n, codePoints);
        require(m - n <= (kMaxInt - delta) / (handled + 1), kEncodingOverflow);
        // Raising n by one costs a step for each possible place, handled + 1 of them. For
        // "bücher", n goes from 128 to 252 and delta grows by 124 * 6 = 744; the "b" before the
        // "ü" makes it 745.
        delta += (m - n) * (handled + 1);
        n = m;
        for (const char16_t codePoint : codePoints) {
            if (codePoint < n) {
                require(delta != kMaxInt, kEncodingOverflow);
                ++delta;
            } else if (codePoint == n) {
                appendNumber(output, delta, bias);
                bias = adapt(delta, handled + 1, handled == basicCount);
                delta = 0;
                ++handled;
            }
        }
    }
    return output;
}

std::string punycodeDecode(std::string_view text) {
    std::u16string codePoints;
    // The last delimiter counts, since the basic code points may contain others. One in the first
    // place stays in the text, where takeDigit refuses it.
    if (const std::size_t delimiter = text.rfind(kDelimiter); delimiter != kNoPosition && delimiter > 0) {
        const std::string_view basic = text.substr(0, delimiter);
        require(utf8::isAscii(basic), kNonBasicSource);
        codePoints.assign(basic.begin(), basic.end());
        text.remove_prefix(delimiter + 1);
    }

    std::uint32_t n = kInitialN;
    std::uint32_t bias = kInitialBias;
    for (std::uint32_t i = 0; !text.empty(); ++i) {
        const auto pointCount = static_cast<std::uint32_t>(codePoints.size() + 1);
        const std::uint32_t oldI = i;
        i = addNumber(text, i, bias);
        bias = adapt(i - oldI, pointCount, oldI == 0);
        // Tested before the addition, because n must fit the char16_t it is cast to below.
        require(i / pointCount <= kMaxCodePoint - n, kDecodingOverflow);
        // One number holds both the steps to the code point and its place: 745 with 6 points gives
        // 124 steps, so n = 252, and place 1, which puts the "ü" behind the "b".
        n += i / pointCount;
        require(utf8::isScalarValue(n), kInvalidSource);
        i %= pointCount;
        codePoints.insert(i, 1, static_cast<char16_t>(n));
    }

    std::string output;
    for (const char16_t codePoint : codePoints) {
        utf8::append(output, codePoint);
    }
    return output;
}

std::string labelToAscii(std::string_view label) {
    return utf8::isAscii(label) ? std::string(label) : concat(kAcePrefix, punycodeEncode(toLower(label)));
}

std::string labelToUnicode(std::string_view label) {
    return label.starts_with(kAcePrefix) ? punycodeDecode(label.substr(kAcePrefix.size())) : std::string(label);
}

std::optional<std::string> emailToAscii(std::string_view address) {
    return isUtf8(address) ? convertDomain(address, labelToAscii) : std::nullopt;
}

std::optional<std::string> emailToUnicode(std::string_view address) {
    auto converted = convertDomain(address, labelToUnicode);
    // Labels without the prefix and the part before the "@" were copied undecoded, so their bytes
    // are first tested here.
    return converted && isUtf8(*converted) ? std::move(converted) : std::nullopt;
}

}  // namespace tesk::util::utf8str
