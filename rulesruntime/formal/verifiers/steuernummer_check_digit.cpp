/*
 * Decides whether the last digit of a tax number agrees with the procedure that a definition
 * names. The entry function takes the factors from the definition, checks their count and
 * dispatches on the procedure's name; the function it picks recomputes the digit from the ones
 * before it and compares. Digits and factors are indexed in step without a bounds check, so the
 * sizes have to be settled beforehand.
 */
#include "rulesruntime/formal/verifiers/steuernummer_check_digit.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "rulesruntime/formal/defdaten_steuernummer.h"
#include "rulesruntime/formal/verifiers/check_digits.h"

namespace vestrarules_54_0 {

bool hasValidCheckDigit(std::span<const int> digits, const IPruefziffernverfahrenDefinition& definition) {
    constexpr std::size_t kFactorCount = 12;
    const std::span<const int> factors = definition.getFaktoren();
    if (factors.size() != kFactorCount) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    const int checkDigit = digits.back();
    const std::string_view procedure = definition.getVerfahren();
    if (procedure == "11er-Verfahren") {
        return check11erVerfahren(digits, checkDigit, factors);
    }
    if (procedure == "11er-Verfahren-NRW") {
        return check11erVerfahrenNRW(digits, checkDigit, factors);
    }
    if (procedure == "modifiziertes 11er-Verfahren") {
        return checkModifiziertes11erVerfahren(digits, checkDigit, factors);
    }
    if (procedure == "2er-Verfahren") {
        const std::span<const int> summands = definition.getSummanden();
        if (summands.size() > kFactorCount) {
            throw std::runtime_error(
                "Der Array mit den im Pruefziffernverfahren notwendigen Summanden ueberschreitet die Laenge 12.");
        }
        return check2erVerfahren(digits, checkDigit, factors, summands);
    }
    // A procedure name that matches none of the four makes the number invalid instead of throwing.
    return false;
}

bool check11erVerfahren(std::span<const int> digits, int checkDigit, std::span<const int> factors) {
    return checkDigit == complementOf(weightedSum(digits, factors), 11);
}

// The bare remainder is the expected digit. A remainder of 10 equals no single digit, so such a
// number fails whatever its last digit is.
bool check11erVerfahrenNRW(std::span<const int> digits, int checkDigit, std::span<const int> factors) {
    return checkDigit == weightedSum(digits, factors) % 11;
}

bool checkModifiziertes11erVerfahren(std::span<const int> digits, int checkDigit, std::span<const int> factors) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const std::int64_t product = std::int64_t{digits[i]} * factors[i];
        // A product of 10 or more counts as its last digit plus 1: 8 * 2 = 16 adds 7.
        sum += product < 10 ? product : product % 10 + 1;
    }
    return checkDigit == complementOf(sum, 10);
}

bool check2erVerfahren(std::span<const int> digits, int checkDigit, std::span<const int> factors,
                       std::span<const int> summands) {
    int sum = 0;
    // The summands set the number of rounds, so with fewer than twelve of them the digits beyond
    // do not enter the sum.
    for (std::size_t i = 0; i < summands.size(); ++i) {
        const std::int64_t shiftedDigit = lastDigit(std::int64_t{summands[i]} + digits[i]);
        sum += iteratedDigitSum(shiftedDigit * factors[i]);
    }
    return checkDigit == complementOf(sum, 10);
}

}  // namespace vestrarules_54_0
