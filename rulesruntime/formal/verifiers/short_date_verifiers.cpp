/*
 * Validates short dates by completing them to a full calendar date in 2000 to 2099 and asking
 * `std::chrono` whether that day exists.
 */
#include "rulesruntime/formal/verifiers/short_date_verifiers.h"

#include <chrono>

#include "rulesruntime/formal/verifiers/digit_text.h"

namespace vestrarules_54_0 {
namespace {

// "29.02.24" passes as a leap day, while "29.02.23" and month 13 fail in `ok()`.
FeldtypFehlerId validateShortDate(std::string_view day, std::string_view monthAndYear) {
    if (monthAndYear.size() != 5 || monthAndYear[2] != '.') {
        return FeldtypFehlerId::Datum;
    }
    const auto month = monthAndYear.substr(0, 2);
    const auto year = monthAndYear.substr(3);
    if (!isDigits(day, 2) || !isDigits(month, 2) || !isDigits(year, 2)) {
        return FeldtypFehlerId::Datum;
    }
    const auto date = std::chrono::year(2000 + *readNumber(year)) / *readNumber(month) / *readNumber(day);
    return date.ok() ? FeldtypFehlerId::None : FeldtypFehlerId::Datum;
}

}  // namespace

FeldtypFehlerId DatumMMJJVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    // Any month has a first day, so "01" leaves only month and year to be judged.
    return validateShortDate("01", value);
}

FeldtypFehlerId DatumTTMMJJVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    // A first dot at index 2 also guarantees three characters, so `substr(3)` cannot throw.
    if (value.find('.') != 2) {
        return FeldtypFehlerId::Datum;
    }
    return validateShortDate(value.substr(0, 2), value.substr(3));
}

}  // namespace vestrarules_54_0
