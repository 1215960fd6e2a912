/*
 * Finds one part of a date text by looking at the pattern that goes with it. With a separator in
 * the pattern, the part is located by counting separators, so the text may have pieces of another
 * length than the pattern. Without one, offsets in the pattern are taken as offsets in the text.
 * Extraction and replacement share this search, while the functions that complete a date change
 * text and pattern together so that the search still fits afterwards. A trailing separator must be
 * aligned before a year is appended.
 */
#include "rulesruntime/formal/datum_mit_muster.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>

namespace vestrarules_54_0 {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// Offsets into the text, not into the pattern. For a pattern without separators the size may reach
// past the end of a short text; substr, compare and replace then stop at the end.
struct Place {
    std::size_t position;
    std::size_t size;
};

/// The piece of the text that follows so many separators.
std::optional<Place> findPiece(std::string_view text, char separator, std::ptrdiff_t index) {
    // With the text "24.12.2023", the separator '.' and index 1, the search finds the dot at 2 and
    // moves to 3; the next dot is at 5, so the piece is position 3, size 2.
    std::size_t position = 0;
    for (; index > 0; --index) {
        position = text.find(separator, position);
        // Fewer separators than asked for mean that the text ends before the piece.
        if (position == kNotFound) {
            return std::nullopt;
        }
        // Steps over the separator, or the next search would find the same one again. After a
        // trailing separator the position equals the text's size, which gives an empty piece
        // rather than none.
        ++position;
    }
    // The last piece has no separator behind it; find then gives npos, and min turns that into the
    // end of the text.
    return Place{position, std::min(text.find(separator, position), text.size()) - position};
}

/// Where the text has the part; nothing if it ends before that.
std::optional<Place> findDatumsteil(const DatumMitMuster& dm, Datumsteil part) {
    const std::string_view pattern = dm.pattern;
    const std::string separator = getFirstSeparator(pattern);
    const char letter = static_cast<char>(part);
    const std::size_t first = pattern.find(letter);
    // The hour letter is no letter of day, month or year, so it can itself come out as the first
    // separator. It then cannot mark a part, and the search is refused just as for a letter that
    // the pattern lacks.
    if (first == kNotFound || separator.starts_with(letter)) {
        throw std::runtime_error("Illegales TeilbekanntesDatum " + dm.pattern + ", " + separator);
    }
    if (!separator.empty()) {
        // The number of separators before the letter tells which piece to take. In "dd.MM.yyyy"
        // two dots precede the first 'y', so the year is the third piece, also in "1.2.2023",
        // where its offset differs from the pattern's.
        return findPiece(dm.text, separator.front(), std::ranges::count(pattern.substr(0, first), separator.front()));
    }
    // Keeps the position inside the text, as substr, compare and replace throw for a position past
    // the end.
    if (first >= dm.text.size()) {
        return std::nullopt;
    }
    // From the first to the last occurrence of the letter: in "ddMMyyyy" the month has first 2 and
    // last 3, hence size 2.
    return Place{first, pattern.rfind(letter) - first + 1};
}

}  // namespace

// The letters are case-sensitive, and none of them leads to the hour.
Datumsteil getDatumsteilByKuerzel(char kuerzel) {
    switch (kuerzel) {
        case 'J':
            return Datumsteil::Jahr;
        case 'M':
            return Datumsteil::Monat;
        case 'T':
            return Datumsteil::Tag;
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + kuerzel);
    }
}

// The result has one character or none, so callers can test with ends_with and append it without a
// special case: an empty separator matches every end and adds nothing. An hour letter counts as a
// separator here, so "ddHH" gives "H".
std::string getFirstSeparator(std::string_view pattern) {
    const std::size_t position = pattern.find_first_not_of("Mdy");
    return position == kNotFound ? std::string() : std::string(1, pattern[position]);
}

// Asks the pattern first, because findDatumsteil throws for a letter that the pattern lacks,
// whereas a reader gets an empty view. The view points into dm.text and must not be used after
// that text has changed or gone.
std::string_view extractDatumsteil(const DatumMitMuster& dm, Datumsteil part) {
    const auto place = containsDatumsteil(dm.pattern, part) ? findDatumsteil(dm, part) : std::nullopt;
    return place ? std::string_view(dm.text).substr(place->position, place->size) : std::string_view();
}

// The search comes before any change, so a throw leaves the date as it was. The result is false
// both when the text ends before the part and when it already holds the new text.
bool replaceDatumsteil(DatumMitMuster& dm, Datumsteil part, std::string_view newText) {
    const auto place = findDatumsteil(dm, part);
    if (!place || dm.text.compare(place->position, place->size, newText) == 0) {
        return false;
    }
    // The new text may have another length: the day of "1.2.2023" replaced by "00" gives
    // "00.2.2023". The pattern stays as it is, which suits the search by separators.
    dm.text.replace(place->position, place->size, newText);
    return true;
}

void alignTrailingSeparator(DatumMitMuster& dm) {
    const std::string separator = getFirstSeparator(dm.pattern);
    const bool textHasIt = dm.text.ends_with(separator);
    // Only a difference calls for a change, and it adds to the side that lacks the separator:
    // "24.12." with "dd.MM" makes the pattern "dd.MM.", while "24.12" with "dd.MM." makes the text
    // "24.12.". Without a separator both tests are true and nothing happens.
    if (textHasIt != dm.pattern.ends_with(separator)) {
        (textHasIt ? dm.pattern : dm.text) += separator;
    }
}

// Turns "24.12" with "dd.MM" and the year 2023 into "24.12.2023" with "dd.MM.yyyy". Text and
// pattern are extended in step.
void appendYear(DatumMitMuster& dm, int year) {
    if (containsDatumsteil(dm.pattern, Datumsteil::Jahr) || containsDatumsteil(dm.pattern, Datumsteil::Stunde)) {
        return;
    }
    const std::string separator = getFirstSeparator(dm.pattern);
    // Looks at the pattern's end alone, so text and pattern must already agree on a trailing
    // separator. With "dd.MM." and "24.12." no second dot is added.
    if (!dm.pattern.ends_with(separator)) {
        dm.pattern += separator;
        dm.text += separator;
    }
    dm.pattern += "yyyy";
    // The year is written without leading zeros.
    dm.text += std::to_string(year);
}

void prepareDatumMitMuster(DatumMitMuster& dm, std::string_view fieldPattern, bool align, int year) {
    // Must come before the year is added, since appendYear judges by the pattern whether a
    // separator is still needed.
    if (align) {
        alignTrailingSeparator(dm);
    }
    // The field's own pattern decides whether a year is wanted; appendYear then checks the pattern
    // of the date itself and leaves one with a year or an hour alone.
    if (isTagMonatMuster(fieldPattern)) {
        appendYear(dm, year);
    }
}

}  // namespace vestrarules_54_0
