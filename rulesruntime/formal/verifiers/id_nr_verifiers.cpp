/*
 * Judges personal and business identification numbers by layout first and check digit second, so
 * that each kind of failure gets its own id. The two business types share their form and check
 * digit helpers; the longer one first splits off the part behind the hyphen. None of them uses the
 * tax-number definitions, so null is fine here.
 */
#include "rulesruntime/formal/verifiers/id_nr_verifiers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "rulesruntime/formal/verifiers/check_digits.h"
#include "rulesruntime/formal/verifiers/digit_text.h"
#include "rulesruntime/formal/verifiers/ust_id_nr_validator_registry.h"

namespace vestrarules_54_0 {
namespace {

constexpr std::size_t kIdNrLength = 11;
constexpr std::string_view kWIdNrPrefix = "DE";

/// Exactly one digit occurs twice or three times, and never three times in a row.
bool hasOneRepeatedDigit(std::span<const int> digits) {
    // Ten digits with one of them twice leave one digit unused, and with one three times leave two
    // unused.
    std::array<int, 10> counts{};
    for (const int digit : digits) {
        ++counts[static_cast<std::size_t>(digit)];
    }
    if (std::ranges::count_if(counts, [](int count) { return count > 1; }) != 1) {
        return false;
    }
    // Only one count exceeds 1, so the maximum is that digit's, and its offset in the array is the
    // digit itself. "1213145678" passes with three separate ones, while "1112345678" fails for its
    // run.
    const auto repeated = std::ranges::max_element(counts);
    return *repeated <= 3 && std::search_n(digits.begin(), digits.end(), 3, repeated - counts.begin()) == digits.end();
}

bool hasWIdNrForm(std::string_view text) {
    return text.starts_with(kWIdNrPrefix) && isDigits(text.substr(kWIdNrPrefix.size()), 9);
}

// Needs text that passed `hasWIdNrForm`: on text shorter than the prefix, `substr` would throw.
bool hasWIdNrCheckDigit(std::string_view text) {
    return getUstIdNrValidatorRegistry().getWIdNrValidator().isValid(text.substr(kWIdNrPrefix.size()));
}

}  // namespace

FeldtypFehlerId IdNrVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (value.size() != kIdNrLength) {
        return FeldtypFehlerId::IdNrLength;
    }
    const auto digits = toDigitVector(value);
    if (digits.empty()) {
        return FeldtypFehlerId::IdNrForm;
    }
    if (!hasOneRepeatedDigit(std::span(digits).first(kIdNrLength - 1))) {
        return FeldtypFehlerId::IdNrRepetition;
    }
    if (!passesMod11And10(digits)) {
        return FeldtypFehlerId::IdNrCheckDigit;
    }
    // Tested last, so a test number is one that is correct in every other respect.
    return digits.front() == 0 ? FeldtypFehlerId::IdNrTestNumber : FeldtypFehlerId::None;
}

FeldtypFehlerId WIdNrVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!hasWIdNrForm(value)) {
        return FeldtypFehlerId::WIdNrForm;
    }
    return hasWIdNrCheckDigit(value) ? FeldtypFehlerId::None : FeldtypFehlerId::WIdNrInvalid;
}

FeldtypFehlerId WIdNrUVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    // Splits at the first hyphen; a second one would land in the distinguishing number and fail
    // its digit test.
    const std::size_t hyphen = value.find('-');
    if (hyphen == std::string_view::npos) {
        return FeldtypFehlerId::WIdNrUForm;
    }
    const auto number = value.substr(0, hyphen);
    const auto distinction = value.substr(hyphen + 1);
    if (!hasWIdNrForm(number) || !isDigits(distinction, 5) || distinction == "00000") {
        return FeldtypFehlerId::WIdNrUForm;
    }
    return hasWIdNrCheckDigit(number) ? FeldtypFehlerId::None : FeldtypFehlerId::WIdNrUInvalid;
}

}  // namespace vestrarules_54_0
