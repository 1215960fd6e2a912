/*
 * Reads and writes dates by walking a pattern token by token. takeToken cuts the next element or
 * literal character off the front with the help of kElements, which ties each element to a
 * DatumParts member, a limit for its first digit and a regex group. Parsing backtracks over digit
 * counts in readParts and checks no more of a range than the first digit, so areDatumPartsValid
 * has to follow before buildDateTime makes a date-time. Formatting takes letters and separators
 * out of the pattern and joins them with the numbers. isValidDateText works by position instead
 * and also knows "yy", which is no element.
 */
#include "rulesruntime/formal/date_pattern.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rulesruntime/formal/date_time.h"
#include "rulesruntime/pattern_matcher.h"
#include "rulesruntime/text_functions.h"
#include "util/ascii.h"
#include "util/conversion.h"

namespace vestrarules_54_0 {
namespace {

using boost::posix_time::ptime;

// The quotes belong to the pattern alone: takeToken turns the three characters into one token for
// a plain T in the text.
constexpr std::string_view kQuotedT = "'T'";
constexpr std::size_t kNotFound = std::string_view::npos;

/// An element takes as many digits as it has letters; one of a single letter takes two if it can.
struct Element {
    std::string_view letters;
    /// The greatest first digit of a number that fills all places.
    char maxFirstDigit;
    // "d" and "dd" point at the same member, so readParts notices a pattern that names the day in
    // both forms.
    std::optional<std::uint16_t> DatumParts::*part;
    // The group for buildDatumRegex. It is looser than the calendar, as 39 matches the group for a
    // day.
    std::string_view expression;

    constexpr std::size_t minDigits() const { return letters.size(); }
    // "M" gives 2 and "yyyy" gives 4.
    constexpr std::size_t maxDigits() const { return std::max<std::size_t>(letters.size(), 2); }
};

/// An element stands before the shorter one of the same letter.
constexpr auto kElements = std::to_array<Element>({
    {"dd", '3', &DatumParts::day, "([0-3][0-9])"},
    {"MM", '1', &DatumParts::month, "([0-1][0-9])"},
    {"yyyy", '9', &DatumParts::year, "([0-9]{4})"},
    {"d", '3', &DatumParts::day, "([0-3]?[0-9])"},
    {"M", '1', &DatumParts::month, "([0-1]?[0-9])"},
    {"HH", '2', &DatumParts::hour, "([0-2][0-9])"},
    {"mm", '5', &DatumParts::minute, "([0-5][0-9])"},
    {"ss", '5', &DatumParts::second, "([0-5][0-9])"},
});

/// An element of a pattern, or else a character that the text must have.
struct Token {
    const Element* element = nullptr;
    // For an element this is its first letter, the key by which getPart finds the member.
    char character = 0;

    /// A letter that forms no element is no separator either.
    bool isSeparator() const { return element == nullptr && std::string_view("yHms").find(character) == kNotFound; }
};

/// Removes the first token from a pattern that is not empty.
Token takeToken(std::string_view& pattern) {
    const char first = pattern.front();
    for (const Element& element : kElements) {
        // "MMM" splits into "MM" and "M", while a single "m" matches no element and becomes a
        // character.
        if (element.letters.front() == first && pattern.starts_with(element.letters)) {
            pattern.remove_prefix(element.letters.size());
            return {&element, first};
        }
    }
    const bool quoted = pattern.starts_with(kQuotedT);
    pattern.remove_prefix(quoted ? kQuotedT.size() : 1);
    return {nullptr, quoted ? 'T' : first};
}

/// Nothing unless the text is digits alone.
std::optional<std::uint16_t> parseDigits(std::string_view digits) {
    // The sign is refused here, so "+5" does not count as a two-digit number.
    return digits.starts_with('+') ? std::nullopt : tesk::util::parseInteger<std::uint16_t>(digits);
}

std::optional<std::uint16_t> readElement(const Element& element, std::string_view text, std::size_t digits) {
    // The first digit is tested only at full width: for "d", "45" is refused as two digits, but 4
    // is accepted when one digit is tried.
    if (text.size() < digits || (digits == element.maxDigits() && text.front() > element.maxFirstDigit)) {
        return std::nullopt;
    }
    return parseDigits(text.substr(0, digits));
}

/// Whether the whole text fits the pattern; only then are its numbers entered. Recurses once for each element.
bool readParts(std::string_view text, std::string_view pattern, DatumParts& parts) {
    while (!pattern.empty()) {
        const Token token = takeToken(pattern);
        if (token.element == nullptr) {
            // A digit cannot separate numbers.
            if (!text.starts_with(token.character) || tesk::util::ascii::isDigit(token.character)) {
                return false;
            }
            text.remove_prefix(1);
            continue;
        }
        std::optional<std::uint16_t>& part = parts.*token.element->part;
        if (part) {
            return false;  // The pattern names the part twice.
        }
        // The longest number is tried first. "1112020" with "dMyyyy" takes 11 as the day; 12 as
        // the month leaves "020", too short for the year, so the month falls back to 1 and the
        // year becomes 2020.
        for (std::size_t digits = token.element->maxDigits(); digits >= token.element->minDigits(); --digits) {
            part = readElement(*token.element, text, digits);
            // Both views are passed by value, so a failed attempt leaves them unchanged for the
            // next digit count.
            if (part && readParts(text.substr(digits), pattern, parts)) {
                return true;
            }
        }
        // A failed branch must clear its part. The caller may try again with fewer digits and
        // would otherwise take the leftover for a part named twice.
        part.reset();
        return false;
    }
    return text.empty();
}

// The letter must be one that getDatumPartLetters returns, because the search result is
// dereferenced directly. Long and short forms share a member, so the first hit will do. A missing
// part throws from `value()`.
std::uint16_t getPart(const DatumParts& parts, char letter) {
    const auto element = std::ranges::find(kElements, letter, [](const Element& e) { return e.letters.front(); });
    return (parts.*element->part).value();
}

// Fills all six parts, so that getPart has a number for whatever element a pattern names.
// Fractions of a second are dropped.
DatumParts toParts(const ptime& dateTime) {
    const auto date = dateTime.date().year_month_day();
    const auto time = dateTime.time_of_day();
    return {.day = date.day.as_number(),
            .month = date.month.as_number(),
            .year = static_cast<std::uint16_t>(date.year),
            .hour = static_cast<std::uint16_t>(time.hours()),
            .minute = static_cast<std::uint16_t>(time.minutes()),
            .second = static_cast<std::uint16_t>(time.seconds())};
}

}  // namespace

std::string getDatumPartLetters(std::string_view pattern) {
    std::string letters;
    while (!pattern.empty()) {
        const Token token = takeToken(pattern);
        // "dd.MM.yyyy" gives "dMy"; a letter that occurs again is not added twice.
        if (token.element != nullptr && letters.find(token.character) == kNotFound) {
            letters += token.character;
        }
    }
    return letters;
}

// "dd.MM.yyyy'T'HH:mm" gives "..T:". Repeated separators are kept, since formatDatum uses them by
// position.
std::string getDatumSeparators(std::string_view pattern) {
    std::string separators;
    while (!pattern.empty()) {
        if (const Token token = takeToken(pattern); token.isSeparator()) {
            separators += token.character;
        }
    }
    return separators;
}

FullMatchPattern buildDatumRegex(std::string_view pattern) {
    std::string expression;
    while (!pattern.empty()) {
        const Token token = takeToken(pattern);
        if (token.element != nullptr) {
            expression += token.element->expression;
        } else if (token.isSeparator()) {
            // "dd.MM" therefore matches "24-12" here, although parseDatumParts insists on the
            // point.
            expression += "(.)";
        } else {
            // Only y, H, m or s get here, and none of them needs escaping in an expression.
            expression += token.character;
        }
    }
    return FullMatchPattern(expression);
}

// A pattern without elements also gives empty parts, even if the text fits it.
DatumParts parseDatumParts(std::string_view text, std::string_view pattern) {
    DatumParts parts;
    return readParts(text, pattern, parts) ? parts : DatumParts{};
}

std::vector<std::uint16_t> extractDatumValues(std::string_view text, std::string_view pattern) {
    std::vector<std::uint16_t> values;
    // A fit fills the part of each element in the pattern, so getPart cannot miss one below.
    // "24.12.2023" with "dd.MM.yyyy" gives 24, 12, 2023.
    if (const DatumParts parts = parseDatumParts(text, pattern); !parts.empty()) {
        for (const char letter : getDatumPartLetters(pattern)) {
            values.push_back(getPart(parts, letter));
        }
    }
    return values;
}

bool hasDatumParts(const DatumMitMuster& dm) {
    return !parseDatumParts(dm.text, dm.pattern).empty();
}

// The defaults are valid themselves, so a missing part never causes a refusal. Day 31 alone passes
// because it is read as a day in January.
bool areDatumPartsValid(const DatumParts& parts) {
    return isValidDate(parts.day.value_or(1), parts.month.value_or(1), parts.year.value_or(kDefaultYear))
           && isValidTime(parts.hour.value_or(0), parts.minute.value_or(0), parts.second.value_or(0));
}

// The date throws for bad numbers, but a time_duration accepts an hour such as 25, so the time
// needs areDatumPartsValid beforehand.
ptime buildDateTime(const DatumParts& parts) {
    return {
        boost::gregorian::date(parts.year.value_or(kDefaultYear), parts.month.value_or(1), parts.day.value_or(1)),
        boost::posix_time::time_duration(parts.hour.value_or(0), parts.minute.value_or(0), parts.second.value_or(0))};
}

std::optional<ptime> tryParseDatumText(const DatumMitMuster& dm) {
    const DatumParts parts = parseDatumParts(dm.text, dm.pattern);
    // Empty parts must be caught separately: their defaults are in range and would pass as 1
    // January 1970.
    if (parts.empty() || !areDatumPartsValid(parts)) {
        return std::nullopt;
    }
    return buildDateTime(parts);
}

ptime parseDatumTextStrict(const DatumMitMuster& dm) {
    if (const auto dateTime = tryParseDatumText(dm)) {
        return *dateTime;
    }
    // The text is parsed once more to tell a misfit from numbers out of range.
    throw std::runtime_error(
        hasDatumParts(dm)
            ? "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig."
            : "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
}

ptime parseDatumText(const DatumMitMuster& dm) {
    return buildDateTime(parseDatumParts(dm.text, dm.pattern));
}

std::string formatDatum(const ptime& dateTime, std::string_view pattern) {
    const DatumParts parts = toParts(dateTime);
    const std::string letters = getDatumPartLetters(pattern);
    const std::string separators = getDatumSeparators(pattern);
    // Without elements, the first separator joins day, month and year without leading zeros: "-"
    // gives "1-2-2023".
    if (letters.empty()) {
        const std::string separator = separators.substr(0, 1);
        return std::to_string(*parts.day) + separator + std::to_string(*parts.month) + separator
               + std::to_string(*parts.year);
    }
    std::string text;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Separator i - 1 stands before part i. With fewer separators than gaps, the remaining
        // numbers follow each other directly.
        if (i > 0 && i <= separators.size()) {
            text += separators[i - 1];
        }
        const std::uint16_t number = getPart(parts, letters[i]);
        if (number < 10) {
            text += '0';
        }
        text += std::to_string(number);
    }
    // Keeps a closing separator: "dd.MM." gives "24.12.", while "dd.MM" ends in a letter and gets
    // nothing. The pattern cannot be empty here, as it had letters.
    if (separators.ends_with(pattern.back())) {
        text += pattern.back();
    }
    return text;
}

std::string shortenDatumMuster(std::string_view pattern) {
    return replaceAllOccurrences(replaceAllOccurrences(pattern, "dd", "d"), "MM", "M");
}

std::string lengthenDatumMuster(std::string_view pattern) {
    std::string result(pattern);
    for (const std::string_view twoLetters : {"dd", "MM"}) {
        // A pattern that already has "dd" is left alone, because replacing each "d" would make it
        // "dddd".
        if (result.find(twoLetters) == kNotFound) {
            result = replaceAllOccurrences(result, twoLetters.substr(1), twoLetters);
        }
    }
    return result;
}

// The T between the quotes counts, as it appears in the text: "yyyy-MM-dd'T'HH:mm" has 18
// characters and gives 16.
std::int32_t getDatumMusterLength(std::string_view pattern) {
    return static_cast<std::int32_t>(pattern.size()) - countCharOccurrences(pattern, '\'');
}

bool isValidDateText(std::string_view text, std::string_view pattern) {
    // Equal lengths let a position in the pattern serve as the position in the text.
    if (text.size() != pattern.size()) {
        return false;
    }
    bool allNumbers = true;
    // An element that the pattern lacks is no error; one whose place holds something other than
    // digits clears allNumbers.
    const auto read = [&](std::string_view element) -> std::optional<int> {
        const std::size_t position = pattern.find(element);
        if (position == kNotFound) {
            return std::nullopt;
        }
        const auto number = parseDigits(text.substr(position, element.size()));
        allNumbers = allNumbers && number.has_value();
        return number;
    };
    const std::optional<int> day = read("dd");
    const std::optional<int> month = read("MM");
    std::optional<int> year = read("yyyy");
    // "yy" is sought only without a four-digit year, because it would also be found inside "yyyy".
    if (const std::optional<int> yy = year ? std::nullopt : read("yy")) {
        year = expandTwoDigitYear(*yy);
    }
    // The month is checked before getDaysInMonth, which needs one from 1 to 12.
    if (!allNumbers || (month && (*month < 1 || *month > 12))) {
        return false;
    }
    if (!day) {
        return month || year;
    }
    // A day counts only together with a month.
    return month && *day >= 1 && *day <= getDaysInMonth(*month, year.value_or(kDefaultYear));
}

}  // namespace vestrarules_54_0
