// How the account number inside an IBAN is built, country by country.
// Constant data; any thread may read it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace vestrarules_54_0 {

struct IbanCountry {
    std::string_view code;
    /// What follows the check digits, as groups of a count and a class: "n" digits, "a" capital letters, "c" digits
    /// and letters of either case.
    std::string_view structure;
};

/// The countries that the type "IBAN" accepts.
inline constexpr auto kNationalIbanCountries = std::to_array<IbanCountry>({
    {"AD", "4n 4n 12c"},    {"AL", "8n 16c"},       {"AT", "5n 11n"},          {"BE", "3n 7n 2n"},
    {"BG", "4a 4n 2n 8c"},  {"CH", "5n 12c"},       {"CY", "3n 5n 16c"},       {"CZ", "4n 6n 10n"},
    {"DE", "8n 10n"},       {"DK", "4n 9n 1n"},     {"EE", "2n 2n 11n 1n"},    {"ES", "4n 4n 1n 1n 10n"},
    {"FI", "6n 7n 1n"},     {"FR", "5n 5n 11c 2n"}, {"GB", "4a 6n 8n"},        {"GI", "4a 15c"},
    {"GR", "3n 4n 16c"},    {"HR", "7n 10n"},       {"HU", "3n 4n 1n 15n 1n"}, {"IE", "4a 6n 8n"},
    {"IS", "4n 2n 6n 10n"}, {"IT", "1a 5n 5n 12c"}, {"LI", "5n 12c"},          {"LT", "5n 11n"},
    {"LU", "3n 13c"},       {"LV", "4a 13c"},       {"MC", "5n 5n 11c 2n"},    {"MD", "2c 18c"},
    {"ME", "3n 13n 2n"},    {"MK", "3n 10c 2n"},    {"MT", "4a 5n 18c"},       {"NL", "4a 10n"},
    {"NO", "4n 6n 1n"},     {"PL", "8n 16n"},       {"PT", "4n 4n 11n 2n"},    {"RO", "4a 16c"},
    {"SE", "3n 16n 1n"},    {"SI", "5n 8n 2n"},     {"SK", "4n 6n 10n"},       {"SM", "1a 5n 5n 12c"},
    {"VA", "3n 15n"},
});

/// The countries whose structure only the type "IBANinternational" knows.
inline constexpr auto kFurtherIbanCountries = std::to_array<IbanCountry>({
    {"AE", "3n 16n"},       {"AZ", "4a 20c"},          {"BA", "3n 3n 8n 2n"},
    {"BH", "4a 14c"},       {"BR", "8n 5n 10n 1a 1c"}, {"BY", "4c 4n 16c"},
    {"CR", "4n 14n"},       {"DO", "4c 20n"},          {"FO", "4n 9n 1n"},
    {"GE", "2a 16n"},       {"GL", "4n 9n 1n"},        {"GT", "4c 20c"},
    {"IL", "3n 3n 13n"},    {"IQ", "4a 3n 12n"},       {"JO", "4a 4n 18c"},
    {"KW", "4a 22c"},       {"KZ", "3n 13c"},          {"LB", "4n 20c"},
    {"LC", "4a 24c"},       {"MR", "5n 5n 11n 2n"},    {"MU", "4a 2n 2n 12n 3n 3a"},
    {"PK", "4a 16c"},       {"PS", "4a 21c"},          {"QA", "4a 21c"},
    {"RS", "3n 13n 2n"},    {"SA", "2n 18c"},          {"SC", "4a 2n 2n 16n 3a"},
    {"ST", "4n 4n 11n 2n"}, {"SV", "4a 20n"},          {"TL", "3n 14n 2n"},
    {"TN", "2n 3n 13n 2n"}, {"TR", "5n 1n 16c"},       {"UA", "6n 19c"},
    {"VG", "4a 16n"},       {"XK", "4n 10n 2n"},
});

static_assert(std::ranges::is_sorted(kNationalIbanCountries, {}, &IbanCountry::code));
static_assert(std::ranges::is_sorted(kFurtherIbanCountries, {}, &IbanCountry::code));

/// The country's structure.
[[nodiscard]] constexpr std::optional<std::string_view> findIbanCountry(std::span<const IbanCountry> countries,
                                                                        std::string_view code) {
    const auto country = std::ranges::lower_bound(countries, code, {}, &IbanCountry::code);
    if (country == countries.end() || country->code != code) {
        return std::nullopt;
    }
    return country->structure;
}

}  // namespace vestrarules_54_0
