/*
 * Converts dates and date ranges between a field's own pattern and the one chosen by the settings.
 * The constructor parses the settings and rejects combinations that contradict each other; the
 * other methods rely on that. getDatumsmuster derives the presented pattern, and the conversions
 * and length limits all start from it. Each conversion parses with one pattern and formats with
 * the other, and a range is split, converted date by date and joined again.
 */
#include "rulesruntime/formal/datum_darstellung.h"

#include <algorithm>
#include <iterator>

#include "rulesruntime/formal/date_pattern.h"
#include "rulesruntime/formal/datum_bereich.h"
#include "rulesruntime/formal/partial_date.h"
#include "util/concat.h"

namespace vestrarules_54_0 {
namespace {

void require(bool condition, const std::string& message) {
    if (!condition) {
        throw UngueltigeDarstellungsInformationException(message);
    }
}

std::optional<std::string> findSetting(const DarstellungsParameter& settings, std::string_view key) {
    const std::string_view value = settings.getWert(key);
    // The value is copied, so the result does not depend on the settings staying alive.
    return value == DarstellungsParameter::kNotSet ? std::nullopt : std::optional<std::string>(value);
}

std::vector<Datumsteil> parseReihenfolge(const std::optional<std::string>& letters) {
    std::vector<Datumsteil> order;
    if (letters) {
        // T, M and J must each occur exactly once: "TM" and "TTJ" are refused.
        // getDatumsteilByKuerzel therefore gets no other letter.
        require(std::ranges::is_permutation(*letters, std::string_view("TMJ")),
                "Ungueltige Reihenfolge '" + *letters + "' fuer Datumsbestandteile.");
        std::ranges::transform(*letters, std::back_inserter(order), getDatumsteilByKuerzel);
    }
    return order;
}

bool parseNullenOptional(const std::optional<std::string>& setting) {
    // A missing setting means "n", so leading zeros are required by default.
    const std::string value = setting.value_or("n");
    require(value == "j" || value == "n", "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + value + "'");
    return value == "j";
}

std::string_view getToken(Datumsteil part, bool nullenOptional) {
    // The year has four digits whatever the setting for zeros says.
    if (part == Datumsteil::Jahr) {
        return "yyyy";
    }
    return part == Datumsteil::Monat ? getMonatToken(nullenOptional) : getTagToken(nullenOptional);
}

/// The same date in another pattern. A day and month is read in `year`, which decides about the 29th of February.
std::string umformatieren(DatumMitMuster dm, std::string_view targetPattern, int year, bool teilbekannt = false) {
    // The parts returned here are handed to restoreOffeneTeile after formatting. Without
    // teilbekannt the list is empty.
    const std::vector<Datumsteil> openParts = teilbekannt ? fillOffeneTeile(dm) : std::vector<Datumsteil>();
    // A copy, because dm itself is passed for modification in the next call and a view of its
    // pattern might not survive that.
    const std::string sourcePattern = dm.pattern;
    prepareDatumMitMuster(dm, sourcePattern, true, year);
    // parseDatumText reports no misfit: a text that does not fit would come out as 1 January 1970.
    DatumMitMuster result(formatDatum(parseDatumText(dm), targetPattern), targetPattern);
    restoreOffeneTeile(result, openParts);
    return result.text;
}

// Two dates of 10 characters and a separator of one give 21.
std::int32_t getBereichLength(std::int32_t dateLength, std::string_view separator) {
    return 2 * dateLength + static_cast<std::int32_t>(separator.size());
}

}  // namespace

DatumDarstellung::DatumDarstellung(const DarstellungsParameter& settings, std::int32_t jahr)
    : datumReihenfolge_(parseReihenfolge(findSetting(settings, "DatumReihenfolge"))),
      datumTrenner_(findSetting(settings, "DatumTrenner")),
      datumBereichTrenner_(findSetting(settings, "DatumBereichTrenner")),
      datumNullenOptional_(parseNullenOptional(findSetting(settings, "DatumNullenOptional"))),
      jahr_(jahr) {
    // Runs last because its rules compare several members with each other.
    validateTrenner();
}

void DatumDarstellung::validateTrenner() const {
    const std::string trenner = datumTrenner_.value_or("");
    require(trenner != " ", "Datumstrenner darf nicht das Leerzeichen sein");
    // An empty DatumTrenner is allowed and differs from a missing one: the parts then follow each
    // other directly.
    require(trenner.size() <= 1, "Datumstrenner darf nur ein Zeichen umfassen ('" + trenner + "')");
    require(!datumBereichTrenner_ || datumBereichTrenner_->size() == 1,
            "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    const bool ordered = !datumReihenfolge_.empty();
    // getDatumsmuster and isStandardDatumsformat test only datumTrenner_ and then use the order,
    // so the three must be present together.
    require(datumTrenner_.has_value() == ordered && datumBereichTrenner_.has_value() == ordered,
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
            "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    // Without a separator, optional zeros would be ambiguous: "111" could be 1 November or 11
    // January.
    require(!datumNullenOptional_ || !trenner.empty(),
            "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    // With equal separators, splitDatumBereich would cut a range inside its first date. The test
    // for a value comes first because two missing settings also compare equal.
    require(!datumTrenner_ || datumTrenner_ != datumBereichTrenner_,
            "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
}

std::string DatumDarstellung::getDatumsmuster(std::string_view pattern) const {
    // Without settings, or with a time in the pattern, the field's own pattern stays as it is.
    if (!datumTrenner_ || pattern.find("HH") != std::string_view::npos) {
        return std::string(pattern);
    }
    std::string presented;
    for (const Datumsteil part : datumReihenfolge_) {
        // Takes the parts the field has in the configured order. With "JMT" and "-", "dd.MM.yyyy"
        // becomes "yyyy-MM-dd" and "dd.MM" becomes "MM-dd".
        if (containsDatumsteil(pattern, part)) {
            if (!presented.empty()) {
                presented += *datumTrenner_;
            }
            presented += getToken(part, datumNullenOptional_);
        }
    }
    return presented;
}

// The result points into this object or into the caller's separator and must not outlive either.
std::string_view DatumDarstellung::getBereichTrenner(std::string_view separator) const {
    return datumBereichTrenner_ ? std::string_view(*datumBereichTrenner_) : separator;
}

bool DatumDarstellung::isStandardDatumsformat(std::string_view pattern) const {
    // The two tests on the order cover exactly TMJ, TJM and JTM, the orders with the day before
    // the month. `front` and `back` are reached only with a separator set, which guarantees an
    // order.
    return datumTrenner_ == "." && isTagMonatMuster(pattern)
           && (datumReihenfolge_.front() == Datumsteil::Tag || datumReihenfolge_.back() == Datumsteil::Monat);
}

std::string DatumDarstellung::datumAusDarstellung(std::string_view text, std::string_view pattern,
                                                  bool teilbekannt) const {
    // The text is read in the presented pattern and written in the field's own;
    // datumZurDarstellung swaps the two.
    return umformatieren({text, getDatumsmuster(pattern)}, pattern, jahr_, teilbekannt);
}

std::string DatumDarstellung::datumZurDarstellung(std::string_view text, std::string_view pattern,
                                                  bool teilbekannt) const {
    return umformatieren({text, pattern}, getDatumsmuster(pattern), jahr_, teilbekannt);
}

std::string DatumDarstellung::datumBereichAusDarstellung(std::string_view text, std::string_view pattern,
                                                         std::string_view separator,
                                                         Jahreswechsel jahreswechsel) const {
    // The layout holds a view of the temporary string from getDatumsmuster, which lives until this
    // call returns, so convertBereich must not keep it.
    return convertBereich(text, {getDatumsmuster(pattern), getBereichTrenner(separator)}, {pattern, separator},
                          jahreswechsel);
}

std::string DatumDarstellung::datumBereichZurDarstellung(std::string_view text, std::string_view pattern,
                                                         std::string_view separator,
                                                         Jahreswechsel jahreswechsel) const {
    return convertBereich(text, {pattern, separator}, {getDatumsmuster(pattern), getBereichTrenner(separator)},
                          jahreswechsel);
}

std::string DatumDarstellung::convertBereich(std::string_view text, BereichLayout from, BereichLayout to,
                                             Jahreswechsel jahreswechsel) const {
    const auto texts = splitDatumBereich(text, from.separator);
    // The years are inferred from the source layout, before either date is converted, since the
    // choice needs both. A text without the separator is converted twice and becomes a range from
    // the date to itself.
    const auto years = inferYears(texts, from.pattern, isStandardDatumsformat(from.pattern), jahr_, jahreswechsel);
    return tesk::util::concat(umformatieren({texts.start, from.pattern}, to.pattern, years.start), to.separator,
                              umformatieren({texts.end, from.pattern}, to.pattern, years.end));
}

std::int32_t DatumDarstellung::getMinLaengeDatum(std::string_view pattern) const {
    // With optional zeros the presented pattern is already the shortest form: "d.M.yyyy" gives 8.
    return getDatumMusterLength(getDatumsmuster(pattern));
}

std::int32_t DatumDarstellung::getMaxLaengeDatum(std::string_view pattern) const {
    const std::string presented = getDatumsmuster(pattern);
    // A day and month may end in a second point, so "dd.MM" allows 6 characters.
    const std::int32_t trailingPoint = isStandardDatumsformat(presented) ? 1 : 0;
    // Lengthening counts the optional zeros as written: "d.M.yyyy" gives 10.
    return getDatumMusterLength(lengthenDatumMuster(presented)) + trailingPoint;
}

std::int32_t DatumDarstellung::getMinLaengeDatumBereich(std::string_view pattern, std::string_view separator) const {
    // With "d.M.yyyy" and a separator of one character this is 2 * 8 + 1 = 17.
    return getBereichLength(getMinLaengeDatum(pattern), getBereichTrenner(separator));
}

std::int32_t DatumDarstellung::getMaxLaengeDatumBereich(std::string_view pattern, std::string_view separator) const {
    // A trailing point is counted for both dates: "d.M" gives 2 * 6 + 1 = 13.
    return getBereichLength(getMaxLaengeDatum(pattern), getBereichTrenner(separator));
}

}  // namespace vestrarules_54_0
