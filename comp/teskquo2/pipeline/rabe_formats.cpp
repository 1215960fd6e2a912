/*
 * Checks two identifier formats without keeping state. The RABE check answers only yes or no,
 * while the UUID check names the first rule that fails, so the order of its tests decides which
 * reason the caller sees.
 */
#include "comp/teskquo2/pipeline/rabe_formats.h"

#include <algorithm>
#include <array>

#include "util/conversion.h"

namespace tesk::quo2 {

namespace {

constexpr std::string_view kRabeAlphabet = "0123456789abcdefghijkmnopqrstuvwxyz";
constexpr std::size_t kRabeIdLength = 32;
constexpr int kLastDayOfYear = 366;

constexpr std::size_t kUuidLength = 36;
constexpr std::array<std::size_t, 4> kHyphenPositions = {8, 13, 18, 23};
constexpr std::size_t kVersionPosition = 14;
constexpr std::size_t kVariantPosition = 19;

bool isAmong(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

}  // namespace

bool isValidRabeId(std::string_view text) {
    if (text.size() != kRabeIdLength || !text.starts_with("rc")
        || text.find_first_not_of(kRabeAlphabet) != std::string_view::npos) {
        return false;
    }
    // Text that is no number becomes 0, which the lower bound of 1 rejects.
    const int day = util::toIntOrDefault(text.substr(2, 3), 0);
    std::size_t sum = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // A character counts by its place in the alphabet, times 4 at even and 9 at odd positions.
        // "rc" alone adds 26 * 4 + 12 * 9 = 212, and 212 % 35 = 2 selects '2'.
        sum += kRabeAlphabet.find(text[i]) * (i % 2 == 0 ? 4 : 9);
    }
    return day >= 1 && day <= kLastDayOfYear && text.back() == kRabeAlphabet[sum % kRabeAlphabet.size()];
}

UuidVerdict isValidUuidV4(std::string_view text) {
    if (text.size() != kUuidLength) {
        return {"Falsche Laenge"};
    }
    if (std::ranges::any_of(kHyphenPositions, [text](std::size_t position) { return text[position] != '-'; })) {
        return {"Bindestriche \"-\" nicht richtig gesetzt"};
    }
    if (text[kVersionPosition] != '4') {
        return {"Falsche UUID-Version"};
    }
    const auto hexDigits = std::ranges::count_if(text, [](char c) { return isAmong(c, "0123456789abcdefABCDEF"); });
    // With the four hyphens in place, the other 32 characters must all be hex digits.
    if (hexDigits != kUuidLength - kHyphenPositions.size()) {
        return {"Unerlaubte Zeichen"};
    }
    if (!isAmong(text[kVariantPosition], "89abAB")) {
        return {"Falsche Variant-Bits"};
    }
    return {};
}

}  // namespace tesk::quo2
