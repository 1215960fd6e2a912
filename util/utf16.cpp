/*
 * Converts by way of single code points: fromUtf8 decodes one and writes one or two units, toUtf8
 * joins a surrogate pair and appends the bytes. Both drop what they have built at the first
 * malformed place, whereas an empty text gives an empty result.
 */
#include "util/utf16.h"

#include "util/utf8.h"

namespace tesk::util::utf16 {
namespace {

// A code point beyond the first plane is a pair of surrogates, each of which carries ten of its bits.
constexpr char32_t kSecondPlane = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

bool isAmong(char32_t surrogates, char32_t unit) noexcept {
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

}  // namespace

std::optional<std::u16string> fromUtf8(std::string_view text) {
    std::u16string result;
    // Enough for any text, as no code point takes more units than bytes: four bytes become two
    // units.
    result.reserve(text.size());
    while (const auto decoded = utf8::decode(text)) {
        if (decoded->codePoint < kSecondPlane) {
            result += static_cast<char16_t>(decoded->codePoint);
        } else {
            // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and so gives the pair 0xD83D
            // 0xDE00.
            const char32_t offset = decoded->codePoint - kSecondPlane;
            result += static_cast<char16_t>(kHighSurrogates + offset / kSurrogateCount);
            result += static_cast<char16_t>(kLowSurrogates + offset % kSurrogateCount);
        }
        text.remove_prefix(decoded->size);
    }
    // The loop ends alike at the end and at a malformed sequence, but only the latter leaves bytes
    // over.
    if (!text.empty()) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> toUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t codePoint = text[index];
        if (isAmong(kHighSurrogates, codePoint) && index + 1 < text.size()
            && isAmong(kLowSurrogates, text[index + 1])) {
            ++index;
            codePoint = kSecondPlane + (codePoint - kHighSurrogates) * kSurrogateCount + (text[index] - kLowSurrogates);
        }
        // A surrogate without its partner arrives here unchanged and is refused.
        if (!utf8::isScalarValue(codePoint)) {
            return std::nullopt;
        }
        utf8::append(result, codePoint);
    }
    return result;
}

}  // namespace tesk::util::utf16
