/*
 * Checks a VAT identification number in steps from coarse to fine: characters, then length, then
 * the rule of its country. The first failing step decides the fault reported. Both verifiers end
 * in the same country check, which takes prefix and number apart.
 */
#include "rulesruntime/formal/verifiers/ust_id_nr_verifiers.h"

#include <algorithm>
#include <cstddef>

#include "rulesruntime/formal/verifiers/digit_text.h"
#include "rulesruntime/formal/verifiers/ust_id_nr_validator_registry.h"
#include "util/ascii.h"

namespace vestrarules_54_0 {
namespace {

namespace ascii = tesk::util::ascii;

constexpr std::size_t kPrefixLength = 2;
constexpr std::size_t kGermanLength = 9;
constexpr std::size_t kMinLength = 5;
constexpr std::size_t kMaxLength = 12;

// The size test stands first because the prefix is cut out next. Two capitals alone, such as "FR",
// pass here and fail later as too short.
bool hasUStIdNrForm(std::string_view value) {
    return value.size() >= kPrefixLength && std::ranges::all_of(value.substr(0, kPrefixLength), ascii::isUpper)
           && std::ranges::all_of(value, [](char character) {
                  return ascii::isAlphanumeric(character) || character == '+' || character == '*';
              });
}

// A prefix without a validator fails just like a number that its country's validator refuses.
bool passesCountryCheck(std::string_view prefix, std::string_view number) {
    // Only Dutch numbers may hold "+" and "*".
    if (prefix != "NL" && !std::ranges::all_of(number, ascii::isAlphanumeric)) {
        return false;
    }
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find(prefix);
    return validator != nullptr && validator->isValid(number);
}

}  // namespace

FeldtypFehlerId UStIdNrVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!hasUStIdNrForm(value)) {
        return FeldtypFehlerId::UStIdNrForm;
    }
    const auto prefix = value.substr(0, kPrefixLength);
    const auto number = value.substr(kPrefixLength);
    // Tested before the general limits, so "DE" with eight digits gets the German fault although
    // eight lies between 5 and 12.
    if (prefix == "DE" && number.size() != kGermanLength) {
        return FeldtypFehlerId::UStIdNrGermanLength;
    }
    if (number.size() < kMinLength) {
        return FeldtypFehlerId::UStIdNrTooShort;
    }
    if (number.size() > kMaxLength) {
        return FeldtypFehlerId::UStIdNrTooLong;
    }
    return passesCountryCheck(prefix, number) ? FeldtypFehlerId::None : FeldtypFehlerId::UStIdNrInvalid;
}

FeldtypFehlerId DeutscheUStIdNrVerifier::validate(std::string_view value,
                                                  const IDefdatenSteuernummer* /*defdaten*/) const {
    if (value.size() != kGermanLength) {
        return FeldtypFehlerId::DeutscheUStIdNrLength;
    }
    // A leading zero counts as a fault of form, so such a number never reaches the country check.
    if (!isDigits(value, kGermanLength) || value.front() == '0') {
        return FeldtypFehlerId::DeutscheUStIdNrForm;
    }
    return passesCountryCheck("DE", value) ? FeldtypFehlerId::None : FeldtypFehlerId::DeutscheUStIdNrInvalid;
}

}  // namespace vestrarules_54_0
