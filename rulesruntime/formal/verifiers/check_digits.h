// The arithmetic that the check-digit procedures of the verifiers have in common.
// Pure functions; any thread may call them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace vestrarules_54_0 {

// These three throw `std::domain_error` for a negative number.
[[nodiscard]] int lastDigit(std::int64_t number);
[[nodiscard]] int digitSum(std::int64_t number);
/// The digit sum, taken again until one digit is left.
[[nodiscard]] int iteratedDigitSum(std::int64_t number);

/// The sum of the first digits, each times its weight. There must be a digit for every weight.
[[nodiscard]] std::int64_t weightedSum(std::span<const int> digits, std::span<const int> weights);

[[nodiscard]] inline std::int64_t weightedSum(std::span<const int> digits, std::initializer_list<int> weights) {
    return weightedSum(digits, std::span(weights.begin(), weights.size()));
}

/// What the sum lacks to a multiple of the modulus. Under the modulus 11 that may be 10, which no digit equals.
[[nodiscard]] constexpr int complementOf(std::int64_t sum, int modulus) {
    const auto remainder = static_cast<int>(sum % modulus);
    return remainder == 0 ? 0 : modulus - remainder;
}

/// The digit sum of twice the digit.
[[nodiscard]] constexpr int luhnDoubleDigit(int digit) {
    return 2 * digit % 10 + digit / 5;
}

/// The sum of the digits, of which the last and every second one before it are doubled by `luhnDoubleDigit`.
[[nodiscard]] int luhnSum(std::span<const int> digits);

/// Whether the last digit is the check digit of the others by Luhn's procedure. There must be a digit.
[[nodiscard]] bool passesLuhn(std::span<const int> digits);

/// Whether the last digit is the check digit of the others by ISO 7064 MOD 11,10. There must be a digit.
[[nodiscard]] bool passesMod11And10(std::span<const int> digits);

}  // namespace vestrarules_54_0
