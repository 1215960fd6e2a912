// A date text together with its pattern, and the reading and rewriting of one part of it.
// Plain values and stateless functions.
#pragma once

#include <string>
#include <string_view>

namespace vestrarules_54_0 {

struct DatumMitMuster {
    DatumMitMuster() = default;
    DatumMitMuster(std::string_view datum, std::string_view muster) : text(datum), pattern(muster) {}
    bool operator==(const DatumMitMuster&) const = default;

    std::string text;
    std::string pattern;
};

/// A part of a date, whose value is its letter in a pattern.
enum class Datumsteil : char { Tag = 'd', Monat = 'M', Jahr = 'y', Stunde = 'H' };

/// How a text leaves the part open.
constexpr std::string_view getNullText(Datumsteil part) {
    return part == Datumsteil::Jahr ? "0000" : "00";
}

constexpr bool containsDatumsteil(std::string_view pattern, Datumsteil part) {
    return pattern.find(static_cast<char>(part)) != std::string_view::npos;
}

/// The part for one of the German letters 'J', 'M' and 'T'. Throws `std::runtime_error` for any other.
Datumsteil getDatumsteilByKuerzel(char kuerzel);

/// The first character of the pattern that is no letter of day, month or year; empty if there is none.
std::string getFirstSeparator(std::string_view pattern);

/// A view into the text; empty when the pattern or the text lacks the part.
std::string_view extractDatumsteil(const DatumMitMuster& dm, Datumsteil part);
/// Whether the text changed. Throws `std::runtime_error` for a part that the pattern lacks.
bool replaceDatumsteil(DatumMitMuster& dm, Datumsteil part, std::string_view newText);

/// Makes text and pattern both end with the separator if one of them does.
void alignTrailingSeparator(DatumMitMuster& dm);
/// Adds the year to a date whose pattern has neither year nor hour.
void appendYear(DatumMitMuster& dm, int year);
/// Readies a field's text for parsing: aligns it if asked to, and gives a day and month the year.
void prepareDatumMitMuster(DatumMitMuster& dm, std::string_view fieldPattern, bool align, int year);

/// Whether the pattern has day and month but no year.
constexpr bool isTagMonatMuster(std::string_view pattern) {
    return containsDatumsteil(pattern, Datumsteil::Tag) && containsDatumsteil(pattern, Datumsteil::Monat)
           && !containsDatumsteil(pattern, Datumsteil::Jahr);
}

}  // namespace vestrarules_54_0
