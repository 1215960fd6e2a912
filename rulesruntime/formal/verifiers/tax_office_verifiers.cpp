/*
 * Validates codes of a Land, tax office numbers and file numbers of criminal cases. The first two
 * rest on a lookup in the host's definitions and accept any text without them. The file number is
 * also tested for its form and its check digit, which need no definitions.
 */
#include "rulesruntime/formal/verifiers/tax_office_verifiers.h"

#include <cstdint>
#include <span>
#include <string>

#include "rulesruntime/formal/defdaten_steuernummer.h"
#include "rulesruntime/formal/verifiers/digit_text.h"

namespace vestrarules_54_0 {
namespace {

/// The product outgrows 64 bits: by definition it wraps round and is then read as signed.
std::int64_t computeStrafAzCheckDigit(std::span<const int> digits) {
    // Unsigned, because wrapping is defined there, whereas signed overflow would be undefined
    // behaviour.
    std::uint64_t number = 0;
    for (const int digit : digits) {
        number = number * 10 + static_cast<std::uint64_t>(digit);
    }
    const auto product = static_cast<std::int64_t>(number * 298'765'432U);
    // The wrapped product may be negative, which leaves a remainder from -10 to 10. Subtracting
    // from 11 keeps the value positive: -3 gives 14 and so 4.
    return (11 - product % 11) % 10;
}

}  // namespace

FeldtypFehlerId LaenderkuerzelVerifier::validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    const bool accepted = defdaten == nullptr || defdaten->isValidLandeskuerzel(value);
    return accepted ? FeldtypFehlerId::None : FeldtypFehlerId::Laenderkuerzel;
}

FeldtypFehlerId BundesfinanzamtsnummerVerifier::validate(std::string_view value,
                                                         const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FeldtypFehlerId::None;
    }
    if (!isDigits(value, 4)) {
        return FeldtypFehlerId::BufaNrForm;
    }
    return defdaten->isValidBufaNr(*readNumber(value)) ? FeldtypFehlerId::None : FeldtypFehlerId::BufaNrUnknown;
}

FeldtypFehlerId StrafAzVerifier::validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    // A 'D' found at index 4 proves at least five characters, so the later `substr(5)` cannot
    // throw. This test must stay first.
    if (value.find('D') != 4 || !isDigits(value.substr(0, 4), 4) || !isDigits(value.substr(5), 12)) {
        return FeldtypFehlerId::StrafAzForm;
    }
    if (defdaten != nullptr && !defdaten->isValidBufaNr(*readNumber(value.substr(0, 4)))) {
        return FeldtypFehlerId::StrafAzTaxOffice;
    }
    // Without the 'D' sixteen digits remain: fifteen for the computation and the check digit.
    const auto digits = toDigitVector(std::string(value).erase(4, 1));
    const bool holds = digits.back() == computeStrafAzCheckDigit(std::span(digits).first(digits.size() - 1));
    return holds ? FeldtypFehlerId::None : FeldtypFehlerId::StrafAzCheckDigit;
}

}  // namespace vestrarules_54_0
