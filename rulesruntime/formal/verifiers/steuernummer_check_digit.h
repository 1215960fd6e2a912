// The four procedures by which the Länder compute the check digit of a tax number.
// Pure functions; any thread may call them.
#pragma once

#include <span>

namespace vestrarules_54_0 {

class IPruefziffernverfahrenDefinition;

/// Whether the last of the thirteen digits is right by the procedure that the definition names. Throws
/// `std::runtime_error` when its factors or summands do not fit twelve digits.
[[nodiscard]] bool hasValidCheckDigit(std::span<const int> digits, const IPruefziffernverfahrenDefinition& definition);

// Each of the four needs a digit for every factor, and the last a factor for every summand.
[[nodiscard]] bool check11erVerfahren(std::span<const int> digits, int checkDigit, std::span<const int> factors);
[[nodiscard]] bool check11erVerfahrenNRW(std::span<const int> digits, int checkDigit, std::span<const int> factors);
[[nodiscard]] bool checkModifiziertes11erVerfahren(std::span<const int> digits, int checkDigit,
                                                   std::span<const int> factors);
[[nodiscard]] bool check2erVerfahren(std::span<const int> digits, int checkDigit, std::span<const int> factors,
                                     std::span<const int> summands);

}  // namespace vestrarules_54_0
