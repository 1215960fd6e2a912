/*
 * Checks the file numbers of unit-value assessments and converts them between the stored digits
 * and a form that ends in "@" and the Land's code. The leading digits, or that code, pick a row of
 * the Land table, and the row then supplies the length, marker, check method and mask. Validation
 * goes from layout to tax office, marker and check digit, and the first failure decides the id.
 * Reading a presentation form tests its layout but not its check digit, so the result still has to
 * be validated, while writing one validates first.
 */
#include "rulesruntime/formal/verifiers/ewaz_verifier.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "rulesruntime/formal/defdaten_steuernummer.h"
#include "rulesruntime/formal/fehler_lookup.h"
#include "rulesruntime/formal/verifiers/check_digits.h"
#include "rulesruntime/formal/verifiers/digit_text.h"
#include "rulesruntime/formal/verifiers/ewaz_laender.h"
#include "rulesruntime/formal/verifiers/steuernummer_verifier.h"
#include "util/ascii.h"

namespace vestrarules_54_0 {
namespace {

namespace ascii = tesk::util::ascii;

constexpr std::string_view FEHLERTEXT_AKTENZEICHEN = "Sie haben ein ungültiges Aktenzeichen angegeben.";

/// The marker digit follows the four digits of the tax office.
constexpr std::size_t kMarkerPosition = 4;

const IDefdatenSteuernummer& requireDefinitions(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
    return *defdaten;
}

// A leading 5 or 9 is a key of its own, and other keys take two digits: "5..." finds NW, "28..."
// finds BW. Text without a readable number counts as 0, which is no Land's key, so the answer is
// null.
const EWAzLand* findLandOf(std::string_view value) {
    const std::size_t keyLength = value.starts_with('5') || value.starts_with('9') ? 1 : 2;
    const auto land =
        std::ranges::find(kEWAzLaender, readNumber(value.substr(0, keyLength)).value_or(0), &EWAzLand::key);
    return land == kEWAzLaender.end() ? nullptr : &*land;
}

// Accepts the markers 0, 4 and 5 for every Land. Whether the marker suits this Land is left to
// `validate`, which has an id of its own for that.
bool hasInternalForm(std::string_view value, const EWAzLand& land) {
    // The length and digit test must come first, because the indexing and the unchecked
    // `readNumber` result below depend on it.
    if (!isDigits(value, land.length)
        || std::string_view("045").find(value[kMarkerPosition]) == std::string_view::npos) {
        return false;
    }
    if (land.code == "SH") {
        const int district = *readNumber(value.substr(5, 3));
        return district >= 1 && district <= 898;
    }
    return land.code != "NW" || value[8] == '1' || value[8] == '3';
}

bool isListedTaxOffice(int bufaNr) {
    return std::ranges::any_of(
        kEWAzTaxOffices, [bufaNr](TaxOfficeRange range) { return bufaNr >= range.first && bufaNr <= range.last; });
}

// Without the marker, 19 digits leave 18, of which 17 are weighted and the last is the check
// digit; for NW, 15 leave 14 and 13 are weighted. A weight list has to keep that length.
bool passesCheck(std::string_view value, EWAzCheck check, const IDefdatenSteuernummer& defdaten) {
    const auto digits = toDigitVector(std::string(value).erase(kMarkerPosition, 1));
    switch (check) {
        case EWAzCheck::Weights7To2:
            return digits.back() == weightedSum(digits, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}) % 10;
        // Luhn leaves out the first two digits, which are the Land's key.
        case EWAzCheck::Luhn:
            return passesLuhn(std::span(digits).subspan(2));
        case EWAzCheck::Weights137:
            return digits.back() == weightedSum(digits, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}) % 10;
        // This check gets the value with its marker still in place. `validate` has accepted the
        // tax office by now, hence the flag.
        case EWAzCheck::Steuernummer:
            return SteuernummerVerifier::checkAgainstDefinitions(
                       value, &defdaten, SteuernummerVerifier::Issuer::TaxOffice, /*taxOfficeKnown=*/true)
                   == FeldtypFehlerId::None;
        case EWAzCheck::Nrw:
            return digits.back() == weightedSum(digits, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}) % 10;
    }
    throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \""
                             + std::to_string(static_cast<int>(check)) + "\" unterstützt.");
}

// "16/123/45678@BE" starts with the key "11", gains the digits "1612345678", and with the marker 0
// at position 4 becomes "1116012345678". Null stands for text that does not fit.
std::optional<std::string> readPresentation(std::string_view text, const IDefdatenSteuernummer& defdaten) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto code = text.substr(at + 1);
    const auto land = std::ranges::find(kEWAzLaender, code, &EWAzLand::code);
    if (land == kEWAzLaender.end() || !defdaten.isValidLandeskuerzel(code)
        || !expandPseudoRegex(land->mask).matches(text)) {
        return std::nullopt;
    }
    const std::string key = std::to_string(land->key);
    // Puts back the office digits that the presentation form omits: four less the shown ones. With
    // two shown, BE gets "11"; with three shown, BB gets only "3" of its "30".
    std::string value = key.substr(0, kMarkerPosition - land->shownOfficeDigits);
    std::ranges::copy_if(text, std::back_inserter(value), ascii::isDigit);
    // Matters where only part of the key was put back: for BB, "046" gives "3046" and passes, but
    // "146" gives "3146" and belongs to another key.
    if (!value.starts_with(key)) {
        return std::nullopt;
    }
    return value.insert(kMarkerPosition, 1, land->marker);
}

}  // namespace

FeldtypFehlerId EWAzVerifier::validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    const IDefdatenSteuernummer& definitions = requireDefinitions(defdaten);
    const EWAzLand* land = findLandOf(value);
    if (land == nullptr || !hasInternalForm(value, *land)) {
        return FeldtypFehlerId::EWAzForm;
    }
    const int bufaNr = *readNumber(value.substr(0, kMarkerPosition));
    if (!isListedTaxOffice(bufaNr) && !definitions.isValidEWAzFinanzamt(bufaNr)) {
        return FeldtypFehlerId::EWAzTaxOffice;
    }
    // Comes after the tax office test, so a number with both an unknown office and a wrong marker
    // is reported for its office.
    if (value[kMarkerPosition] != land->marker) {
        return FeldtypFehlerId::EWAzMarker;
    }
    return passesCheck(value, land->check, definitions) ? FeldtypFehlerId::None : FeldtypFehlerId::EWAzCheckDigit;
}

ConversionResult EWAzVerifier::convertToInternal(std::string_view text, const IDefdatenSteuernummer* defdaten) const {
    if (auto value = readPresentation(text, requireDefinitions(defdaten))) {
        return {.text = std::move(*value)};
    }
    return {std::string(text), std::string(FEHLERTEXT_AKTENZEICHEN)};
}

ConversionResult EWAzVerifier::convertToPresentation(std::string_view value,
                                                     const IDefdatenSteuernummer* defdaten) const {
    if (const auto id = validate(value, defdaten); id != FeldtypFehlerId::None) {
        return {std::string(value), "Konvertiere nur gültige Aktenzeichen. "
                                        + UtilFehlerLookup().getText(error_key::kUngueltigesEinheitswertAktenzeichen,
                                                                     static_cast<int>(id))};
    }
    // The pointer cannot be null here, because `validate` has just found the same Land.
    const EWAzLand& land = *findLandOf(value);
    std::string text(value.substr(kMarkerPosition - land.shownOfficeDigits));
    // The cut above has moved the marker to the index `shownOfficeDigits`. For BE, "1116012345678"
    // becomes "16012345678", then "1612345678@BE".
    text.erase(land.shownOfficeDigits, 1).append("@").append(land.code);
    return {.text = std::move(text)};
}

const FullMatchPattern& expandPseudoRegex(std::string_view mask) {
    std::string pattern;
    for (const char symbol : mask) {
        if (symbol == 'Z') {
            pattern += R"(\d)";
        } else if (symbol == 'B') {
            pattern += "[A-Z]";
        } else if (symbol == '-') {
            // Each separator is optional by itself, so "1612345678@BE" fits the same mask as
            // "16/123/45678@BE", and kinds of separator may be mixed.
            pattern += R"([ \/\.-]{0,1})";
        } else if (ascii::isDigit(symbol) || symbol == '@' || symbol == '|') {
            pattern += symbol;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + symbol + '\'');
        }
    }
    return getCachedPattern(pattern);
}

}  // namespace vestrarules_54_0
