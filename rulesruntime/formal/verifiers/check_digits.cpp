/*
 * Computes digit sums and compares check digits, where `passesLuhn` and `passesMod11And10` set the
 * last digit apart and derive the expected one from the rest.
 */
#include "rulesruntime/formal/verifiers/check_digits.h"

#include <cstddef>
#include <stdexcept>

namespace vestrarules_54_0 {

int lastDigit(std::int64_t number) {
    if (number < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
    return static_cast<int>(number % 10);
}

int digitSum(std::int64_t number) {
    int sum = 0;
    for (; number != 0; number /= 10) {
        sum += lastDigit(number);
    }
    return sum;
}

int iteratedDigitSum(std::int64_t number) {
    int sum = digitSum(number);
    // 9999 gives 36, then 9.
    while (sum > 9) {
        sum = digitSum(sum);
    }
    return sum;
}

std::int64_t weightedSum(std::span<const int> digits, std::span<const int> weights) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += std::int64_t{digits[i]} * weights[i];
    }
    return sum;
}

int luhnSum(std::span<const int> digits) {
    int sum = 0;
    // Chosen so that the last digit is doubled: 1, 2, 3 give 2 + 2 + 6 = 10.
    bool doubled = digits.size() % 2 == 1;
    for (const int digit : digits) {
        sum += doubled ? luhnDoubleDigit(digit) : digit;
        doubled = !doubled;
    }
    return sum;
}

bool passesLuhn(std::span<const int> digits) {
    return digits.back() == complementOf(luhnSum(digits.first(digits.size() - 1)), 10);
}

bool passesMod11And10(std::span<const int> digits) {
    int product = 10;
    for (const int digit : digits.first(digits.size() - 1)) {
        const int sum = (digit + product) % 10;
        // Counting 0 as 10 keeps the product between 1 and 10.
        product = 2 * (sum == 0 ? 10 : sum) % 11;
    }
    // A product of 1 leaves 10, which stands for the check digit 0.
    return digits.back() == (11 - product) % 10;
}

}  // namespace vestrarules_54_0
