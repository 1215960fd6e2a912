/*
 * Checks thirteen-digit tax numbers and converts them between that internal form and the layout of
 * a Land. Both validate methods end in checkAgainstDefinitions, which tests form, tax office,
 * district, excluded patterns and check digit in that order and reports the first failure. The
 * form test has to come first, because the later steps cut and parse the value without checking it
 * again. Conversion to the internal form matches a pattern built from the layout and does not
 * validate the number it assembles; conversion to the presentation validates first and then cuts.
 */
#include "rulesruntime/formal/verifiers/steuernummer_verifier.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "rulesruntime/formal/defdaten_steuernummer.h"
#include "rulesruntime/formal/verifiers/digit_text.h"
#include "rulesruntime/formal/verifiers/steuernummer_check_digit.h"
#include "rulesruntime/pattern_matcher.h"
#include "util/concat.h"

namespace vestrarules_54_0 {
namespace {

constexpr std::string_view FEHLERTEXT_STEUERNUMMER =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

constexpr std::size_t kLength = 13;
constexpr std::size_t kOfficeDigits = 4;
constexpr std::size_t kDistrictStart = 5;
constexpr std::string_view kFederalPrefix = "91160";
/// What the definitions are told in place of a tax office when the federation issued the number.
constexpr int kNoTaxOffice = -1;

// The guard for the three helpers below: they dereference the parsed number or cut at fixed
// places, which needs thirteen digits with '0' at index 4.
bool hasInternalForm(std::string_view value) {
    return isDigits(value, kLength) && value[kOfficeDigits] == '0';
}

int landOf(std::string_view value) {
    return *readNumber(value.substr(0, 2));
}

int taxOfficeOf(std::string_view value) {
    return *readNumber(value.substr(0, kOfficeDigits));
}

// The length of the district depends on the Land. In "9181081508155" with three district digits
// this gives "815". The result points into `value` and lives no longer than its text.
std::string_view districtOf(std::string_view value, const IFormatierung& layout) {
    return value.substr(kDistrictStart, static_cast<std::size_t>(layout.getStellenBezirk()));
}

// Replaces the error of the pattern cache by one that quotes the faulty pattern, so that the entry
// can be found in the definitions.
const FullMatchPattern& getNegativePattern(const std::string& text) {
    try {
        return getCachedPattern(text);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + text + "\" hat eine ungueltige Syntax.");
    }
}

const IDefdatenSteuernummer& requireDefinitions(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
    return *defdaten;
}

/// Its groups are the shown digits of the tax office, the district, the distinguishing number and the check digit.
const FullMatchPattern& getPresentationPattern(const IFormatierung& layout) {
    // With digit counts 3, 3 and 4, "/" after office and district and no other separators, the
    // pattern is "([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2})". The fifth group makes
    // the Land two digits long; its value is taken from `landText`.
    const auto digits = [](int count) { return "([0-9]{" + std::to_string(count) + "})"; };
    return getCachedPattern(layout.getPraefix() + digits(layout.getStellenFinanzamt())
                            + layout.getTrennerNachFinanzamt() + digits(layout.getStellenBezirk())
                            + layout.getTrennerNachBezirk() + digits(layout.getStellenUnterscheidung())
                            + layout.getTrennerVorPruefziffer() + digits(1) + '@' + digits(2));
}

/// `landText` is what follows the "@" in the text.
std::optional<std::string> readPresentation(std::string_view text, std::string_view landText,
                                            const IDefdatenSteuernummer& defdaten) {
    const auto land = readNumber(landText);
    if (!land) {
        return std::nullopt;
    }
    const IFormatierung& layout = defdaten.getFormatierung(*land);
    PatternMatcher matcher(getPresentationPattern(layout), text);
    if (!matcher.matches()) {
        return std::nullopt;
    }
    // A layout may leave out leading digits of the office, and the Land supplies them. With three
    // shown digits, Land 91 and "181", one digit is hidden, so "9" goes in front and the office is
    // "9181".
    const std::size_t hiddenDigits = kOfficeDigits - static_cast<std::size_t>(layout.getStellenFinanzamt());
    const std::string office = std::to_string(*land).substr(0, hiddenDigits).append(matcher.group(1));
    // Shown digits can contradict the Land: "281" with Land 91 gives "9281", which begins with 92
    // and is rejected.
    if (office.substr(0, 2) != landText) {
        return std::nullopt;
    }
    // The layout does not show the "0" at index 4, so it is put back here.
    return tesk::util::concat(office, "0", matcher.group(2), matcher.group(3), matcher.group(4));
}

}  // namespace

FeldtypFehlerId SteuernummerVerifier::validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    if (!hasInternalForm(value)) {
        return FeldtypFehlerId::SteuernummerForm;
    }
    // Needs the form test above, since taxOfficeOf dereferences the parsed number. Without
    // definitions the flag is false, which does no harm: checkAgainstDefinitions returns before it
    // reads the flag.
    const bool taxOfficeKnown = defdaten != nullptr && defdaten->isValidBufaNr(taxOfficeOf(value));
    return checkAgainstDefinitions(value, defdaten, Issuer::TaxOffice, taxOfficeKnown);
}

FeldtypFehlerId SteuernummerVerifier::checkAgainstDefinitions(std::string_view value,
                                                              const IDefdatenSteuernummer* defdaten, Issuer issuer,
                                                              bool taxOfficeKnown) {
    if (defdaten == nullptr) {
        return FeldtypFehlerId::None;
    }
    // The form is tested here too because BundessteuernummerVerifier calls this method directly,
    // without a test of its own.
    if (!hasInternalForm(value) || (issuer == Issuer::Federation && !value.starts_with(kFederalPrefix))) {
        return FeldtypFehlerId::SteuernummerForm;
    }
    if (!taxOfficeKnown) {
        return FeldtypFehlerId::SteuernummerTaxOffice;
    }
    const int land = landOf(value);
    // A district of zeros and one that cannot be read both end as 0 and are refused.
    const int district = readNumber(districtOf(value, defdaten->getFormatierung(land))).value_or(0);
    if (district == 0) {
        return FeldtypFehlerId::SteuernummerDistrict;
    }
    const auto excludes = [value](const std::string& pattern) { return getNegativePattern(pattern).matches(value); };
    // One matching pattern is enough to refuse the number. The search stops there, so a malformed
    // pattern further on throws only for numbers that get that far.
    if (std::ranges::any_of(defdaten->getNegativmuster(land), excludes)) {
        return FeldtypFehlerId::SteuernummerExcluded;
    }
    // The procedure may depend on office and district as well as on the Land.
    const int taxOffice = issuer == Issuer::TaxOffice ? taxOfficeOf(value) : kNoTaxOffice;
    const bool holds =
        hasValidCheckDigit(toDigitVector(value), defdaten->getPruefziffernverfahren(land, taxOffice, district));
    return holds ? FeldtypFehlerId::None : FeldtypFehlerId::SteuernummerCheckDigit;
}

ConversionResult SteuernummerVerifier::convertToInternal(std::string_view text,
                                                         const IDefdatenSteuernummer* defdaten) const {
    const IDefdatenSteuernummer& definitions = requireDefinitions(defdaten);
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        throw std::runtime_error("Der uebergebene String \"" + std::string(text)
                                 + "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                   "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    // Missing definitions and a missing "@" are dealt with before this block, so those exceptions
    // reach the caller, while a `std::runtime_error` from in here becomes an ordinary error result
    // that carries the unchanged text.
    try {
        if (auto value = readPresentation(text, text.substr(at + 1), definitions)) {
            return {.text = std::move(*value)};
        }
    } catch (const std::runtime_error&) {
        // The text names a Land that the host does not define, which is one more way of being invalid.
    }
    return {std::string(text), std::string(FEHLERTEXT_STEUERNUMMER)};
}

ConversionResult SteuernummerVerifier::convertToPresentation(std::string_view value,
                                                             const IDefdatenSteuernummer* defdaten) const {
    const IDefdatenSteuernummer& definitions = requireDefinitions(defdaten);
    // Besides refusing wrong numbers, this guarantees the thirteen digits that the cuts below rely
    // on.
    if (validate(value, defdaten) != FeldtypFehlerId::None) {
        return {std::string(value), "Konvertiere nur gültige Steuernummmern."};
    }
    const IFormatierung& layout = definitions.getFormatierung(landOf(value));
    const auto shownDigits = static_cast<std::size_t>(layout.getStellenFinanzamt());
    // Drops the office digits that the layout hides: "9181" with three shown digits becomes "181".
    const auto office = value.substr(kOfficeDigits - shownDigits, shownDigits);
    const auto district = districtOf(value, layout);
    // For "9181081508155" with a three-digit district the tail is "08155". Four distinguishing
    // digits take "0815" and leave "5" as check digit, which with "/" as separators gives
    // "181/815/08155@91".
    const auto tail = value.substr(kDistrictStart + district.size());
    const auto distinction = tail.substr(0, static_cast<std::size_t>(layout.getStellenUnterscheidung()));
    const auto checkDigit = tail.substr(distinction.size());
    return {.text = tesk::util::concat(layout.getPraefix(), office, layout.getTrennerNachFinanzamt(), district,
                                       layout.getTrennerNachBezirk(), distinction, layout.getTrennerVorPruefziffer(),
                                       checkDigit, "@", value.substr(0, 2))};
}

FeldtypFehlerId BundessteuernummerVerifier::validate(std::string_view value,
                                                     const IDefdatenSteuernummer* defdaten) const {
    // There is no tax office to look up, so it is passed as known. Whichever test fails, the
    // caller sees the one error for federal numbers.
    const auto answer = SteuernummerVerifier::checkAgainstDefinitions(
        value, defdaten, SteuernummerVerifier::Issuer::Federation, /*taxOfficeKnown=*/true);
    return answer == FeldtypFehlerId::None ? answer : FeldtypFehlerId::Bundessteuernummer;
}

}  // namespace vestrarules_54_0
