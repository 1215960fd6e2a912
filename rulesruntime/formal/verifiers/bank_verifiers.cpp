/*
 * Judges BICs and IBANs in steps that go from the form to the country and end, for IBANs, with the
 * check digits. Each `validate` returns the error of the first step that fails, so the order
 * decides which error is reported. The form test comes first also because the later steps cut the
 * text at fixed positions and rely on its length. Both IBAN types share the helpers and differ in
 * the letters they accept and in what an unknown country means.
 */
#include "rulesruntime/formal/verifiers/bank_verifiers.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "rulesruntime/formal/verifiers/digit_text.h"
#include "rulesruntime/formal/verifiers/iban_countries.h"
#include "rulesruntime/text_functions.h"
#include "util/ascii.h"

namespace vestrarules_54_0 {
namespace {

namespace ascii = tesk::util::ascii;

// Searched for two letters at a time, so the spaces keep a match from spanning two codes. The one
// at the end of the first literal counts too: without it "IT" and "LI" would join and let "TL"
// through.
constexpr std::string_view kBicCountries =
    "AD AL AT BE BG BL CH CY CZ DE DK EE ES FI FR GB GF GI GP GR HR HU IE IS IT "
    "LI LT LU LV MC MD ME MF MK MQ MT NL NO PL PM PT RE RO SE SI SK SM VA YT";

/// The country code and the two check digits, which the account number follows.
constexpr std::size_t kIbanHeadLength = 4;
constexpr std::size_t kMaxIbanLength = 34;

// The length is tested first, since the cuts after it need at least four characters. The strict
// comparison also demands an account number of at least one character.
bool hasIbanForm(std::string_view iban, bool (*isCountryLetter)(char)) {
    return iban.size() > kIbanHeadLength && iban.size() <= kMaxIbanLength
           && std::ranges::all_of(iban.substr(0, 2), isCountryLetter) && isDigits(iban.substr(2, 2), 2)
           && std::ranges::all_of(iban, ascii::isAlphanumeric);
}

/// The account number holds nothing but letters and digits, so that the class "c" needs no test.
bool matchesStructure(std::string_view account, std::string_view structure) {
    // Reads a structure such as "4a 14n": digits build up the count, 1 and then 4 giving 14, and
    // the next letter closes a group of that length.
    std::size_t count = 0;
    for (const char symbol : structure) {
        if (ascii::isDigit(symbol)) {
            count = count * 10 + static_cast<std::size_t>(symbol - '0');
        } else if (symbol != ' ') {
            // `substr` shortens the group if the account ends early, which the comparison of sizes
            // then notices. `remove_prefix` relies on that test.
            const auto group = account.substr(0, count);
            if (group.size() != count || (symbol == 'n' && !std::ranges::all_of(group, ascii::isDigit))
                || (symbol == 'a' && !std::ranges::all_of(group, ascii::isUpper))) {
                return false;
            }
            account.remove_prefix(count);
            count = 0;
        }
    }
    // Characters beyond the last group make the account too long.
    return account.empty();
}

bool fitsCountry(std::string_view iban, std::string_view structure) {
    // Ten zeros at the end of a German IBAN are the whole account number, which follows the
    // eight-digit bank code.
    const bool isGermanAccountZero = iban.starts_with("DE") && iban.ends_with("0000000000");
    return matchesStructure(iban.substr(kIbanHeadLength), structure) && !isGermanAccountZero;
}

std::optional<std::string_view> findInternationalStructure(std::string_view country) {
    // The international type leaves the Vatican's numbers to their check digits.
    if (country == "VA") {
        // Nothing means "no structure to test" to the caller, as it does for a country in neither
        // table.
        return std::nullopt;
    }
    const auto structure = findIbanCountry(kNationalIbanCountries, country);
    return structure ? structure : findIbanCountry(kFurtherIbanCountries, country);
}

}  // namespace

FeldtypFehlerId BICVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    if ((value.size() != 8 && value.size() != 11) || !std::ranges::all_of(value.substr(0, 6), ascii::isLetter)
        || !std::ranges::all_of(value, ascii::isAlphanumeric)) {
        return FeldtypFehlerId::BicForm;
    }
    // Characters five and six are the country: "ABCDFR2X" passes by "FR", "ABCDUS33" fails by
    // "US".
    const bool isServed = kBicCountries.find(value.substr(4, 2)) != std::string_view::npos;
    return isServed ? FeldtypFehlerId::None : FeldtypFehlerId::BicCountry;
}

FeldtypFehlerId IBANVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!hasIbanForm(value, ascii::isLetter)) {
        return FeldtypFehlerId::IbanForm;
    }
    const auto structure = findIbanCountry(kNationalIbanCountries, value.substr(0, 2));
    if (!structure) {
        return FeldtypFehlerId::IbanCountry;
    }
    if (!fitsCountry(value, *structure)) {
        return FeldtypFehlerId::IbanStructure;
    }
    return checkIbanMod97(value) ? FeldtypFehlerId::None : FeldtypFehlerId::IbanCheckDigits;
}

FeldtypFehlerId IBANinternationalVerifier::validate(std::string_view value,
                                                    const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!hasIbanForm(value, ascii::isUpper)) {
        return FeldtypFehlerId::IbanInternationalForm;
    }
    const auto structure = findInternationalStructure(value.substr(0, 2));
    if (structure && !fitsCountry(value, *structure)) {
        return FeldtypFehlerId::IbanInternationalStructure;
    }
    return checkIbanMod97(value) ? FeldtypFehlerId::None : FeldtypFehlerId::IbanInternationalCheckDigits;
}

bool checkIbanMod97(std::string_view iban) {
    if (iban.size() < kIbanHeadLength) {
        return false;
    }
    // Lower case matches the alphabet below, in which "a" stands at 10 and "z" at 35.
    std::string rotated = lowerCaseClassic(iban);
    std::rotate(rotated.begin(), rotated.begin() + kIbanHeadLength, rotated.end());
    // "AA481" is rotated to "1aa48" and spelled "1101048", which leaves 1. An unknown character
    // empties the digit text, whose remainder 0 fails.
    return modOfDigitText(toDigitText(rotated, "0123456789abcdefghijklmnopqrstuvwxyz"), 97) == 1;
}

}  // namespace vestrarules_54_0
