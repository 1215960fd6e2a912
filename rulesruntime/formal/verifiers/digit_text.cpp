/*
 * Converts text to digits and back and takes remainders digit by digit, so that numbers too long
 * for an integer type can be checked as well.
 */
#include "rulesruntime/formal/verifiers/digit_text.h"

#include <algorithm>
#include <numeric>

#include "util/ascii.h"
#include "util/conversion.h"

namespace vestrarules_54_0 {

namespace ascii = tesk::util::ascii;

bool isDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::ranges::all_of(text, ascii::isDigit);
}

std::optional<int> charToDigit(char character) {
    if (!ascii::isDigit(character)) {
        return std::nullopt;
    }
    return character - '0';
}

std::vector<int> toDigitVector(std::string_view text) {
    if (!std::ranges::all_of(text, ascii::isDigit)) {
        // An empty text gives the same result as an invalid one.
        return {};
    }
    std::vector<int> digits(text.size());
    std::ranges::transform(text, digits.begin(), [](char character) { return character - '0'; });
    return digits;
}

int toNumber(std::span<const int> digits) {
    // 1, 2, 3 become 1, 12, 123; no digits give 0.
    return std::accumulate(digits.begin(), digits.end(), 0, [](int number, int digit) { return number * 10 + digit; });
}

std::optional<int> readNumber(std::string_view text) {
    return tesk::util::parseInteger<int>(text);
}

std::optional<int> modOfDigitText(std::string_view text, int modulus) {
    int remainder = 0;
    for (const char character : text) {
        const auto digit = charToDigit(character);
        if (!digit) {
            return std::nullopt;
        }
        // Reducing at every step keeps the value small: "1314" by 97 runs through 1, 13, 34 and
        // 53. An empty text leaves 0.
        remainder = (remainder * 10 + *digit) % modulus;
    }
    return remainder;
}

std::string toDigitText(std::string_view text, std::string_view alphabet) {
    std::string digits;
    for (const char character : text) {
        const std::size_t position = alphabet.find(character);
        if (position == std::string_view::npos) {
            return {};
        }
        // Positions from 10 on add two digits, so the result may be longer than the text.
        digits += std::to_string(position);
    }
    return digits;
}

}  // namespace vestrarules_54_0
