/*
 * Holds ranges of date-times and reads range texts. A text is split into two views, inferYears
 * compares both dates to choose a year for each, and the dates are then prepared with those years.
 * The views point into the caller's text, which must outlive them.
 */
#include "rulesruntime/formal/datum_bereich.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "rulesruntime/formal/date_pattern.h"

namespace vestrarules_54_0 {
namespace {

/// Every day and month exists in it.
constexpr int kLeapYear = 2000;

DatumMitMuster prepare(std::string_view text, std::string_view pattern, bool align, int year) {
    DatumMitMuster dm(text, pattern);
    prepareDatumMitMuster(dm, pattern, align, year);
    return dm;
}

bool endsBeforeStart(const StartAndEnd<std::string_view>& texts, std::string_view pattern, bool align) {
    // Both dates get the same leap year, so 29 February can be read and, without years of their
    // own, day and month decide the order. A date that cannot be parsed counts as not reversed.
    const auto start = tryParseDatumText(prepare(texts.start, pattern, align, kLeapYear));
    const auto end = tryParseDatumText(prepare(texts.end, pattern, align, kLeapYear));
    return start && end && *end < *start;
}

}  // namespace

DatumBereich::DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end)
    : start_(start), end_(end) {
    // A start after the end is accepted here and shows up in isValid.
    if (start.is_special() || end.is_special()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::overlaps(const DatumBereich& other) const {
    // Both ends belong to the range, so one ending exactly when the other starts overlaps it.
    return isValid() && other.isValid() && other.start_ <= end_ && start_ <= other.end_;
}

bool overlapsAny(const DatumBereich& range, std::span<const DatumBereich> others) {
    return std::ranges::any_of(others, [&](const DatumBereich& other) { return range.overlaps(other); });
}

StartAndEnd<std::string_view> splitDatumBereich(std::string_view text, std::string_view separator) {
    // "0101202431122024" is cut after 8 characters. With an odd length the second half gets the
    // extra character.
    const std::size_t position = separator.empty() ? text.size() / 2 : text.find(separator);
    if (position == std::string_view::npos) {
        return {text, text};
    }
    return {text.substr(0, position), text.substr(position + separator.size())};
}

StartAndEnd<int> inferYears(const StartAndEnd<std::string_view>& texts, std::string_view pattern, bool align, int year,
                            Jahreswechsel jahreswechsel) {
    if (jahreswechsel == Jahreswechsel::Keiner || !endsBeforeStart(texts, pattern, align)) {
        return {year, year};
    }
    // "20.12." to "05.01." with year 2024 gives 2023 and 2024 for AnfangImVorjahr, 2024 and 2025
    // for EndeImFolgejahr.
    return {jahreswechsel == Jahreswechsel::AnfangImVorjahr ? year - 1 : year,
            jahreswechsel == Jahreswechsel::EndeImFolgejahr ? year + 1 : year};
}

StartAndEnd<DatumMitMuster> parseDatumBereich(std::string_view text, std::string_view separator,
                                              std::string_view pattern, bool align, int year,
                                              Jahreswechsel jahreswechsel) {
    const auto texts = splitDatumBereich(text, separator);
    const auto years = inferYears(texts, pattern, align, year, jahreswechsel);
    return {prepare(texts.start, pattern, align, years.start), prepare(texts.end, pattern, align, years.end)};
}

}  // namespace vestrarules_54_0
