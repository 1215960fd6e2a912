/*
 * Reads the settings once at construction and keeps the derived values, so an invalid decimal
 * separator stops the object from coming into being. The date conversions go to `datum_` as soon
 * as a setting of whatever kind exists, and otherwise return a copy of the input.
 */
#include "rulesruntime/formal/darstellungs_information.h"

#include <utility>

#include "util/concat.h"

namespace vestrarules_54_0 {
namespace {

constexpr std::string_view kDezimalTrenner = "DezimalTrenner";

// The whole text is compared, so an empty setting or ",." is rejected as well, and front() has a
// character to read.
char parseDezimalTrenner(std::string_view setting) {
    if (setting != "." && setting != ",") {
        throw UngueltigeDarstellungsInformationException(
            tesk::util::concat("Ungueltiger Dezimaltrenner '", setting, "' in Darstellungsinformation."));
    }
    return setting.front();
}

}  // namespace

// The initialisers run in the order of the member declarations: `settings_` must come first
// because the others read it, and `dezimalTrennerGesetzt_` before `dezimalTrenner_`, which depends
// on it. Lookups use the default context, so a separator set only under another context does not
// count, and the internal one applies.
DarstellungsInformation::DarstellungsInformation(char internerDezimalTrenner, DarstellungsParameter settings,
                                                 std::int32_t jahr)
    : settings_(std::move(settings)),
      datum_(settings_, jahr),
      wertWahr_(getWert("WertWahr")),
      wertFalsch_(getWert("WertFalsch")),
      konvertiereSteuernummer_(settings_.isOn("KonvertiereSteuernummer")),
      konvertiereEnumerationen_(settings_.isOn("KonvertiereEnumerationen")),
      dezimalTrennerGesetzt_(settings_.contains(kDezimalTrenner)),
      internerDezimalTrenner_(internerDezimalTrenner),
      dezimalTrenner_(dezimalTrennerGesetzt_ ? parseDezimalTrenner(getWert(kDezimalTrenner)) : internerDezimalTrenner) {
}

std::string DarstellungsInformation::datumAusDarstellung(std::string_view text, std::string_view pattern,
                                                         bool teilbekannt) const {
    // The test is for settings at all, not for date settings: "KonvertiereSteuernummer" alone is
    // enough to send the text through `datum_`.
    return hasSettings() ? datum_.datumAusDarstellung(text, pattern, teilbekannt) : std::string(text);
}

std::string DarstellungsInformation::datumZurDarstellung(std::string_view text, std::string_view pattern,
                                                         bool teilbekannt) const {
    return hasSettings() ? datum_.datumZurDarstellung(text, pattern, teilbekannt) : std::string(text);
}

std::string DarstellungsInformation::datumBereichAusDarstellung(std::string_view text, std::string_view pattern,
                                                                std::string_view separator,
                                                                Jahreswechsel jahreswechsel) const {
    // Without settings the pattern, the separator and `jahreswechsel` have no effect.
    return hasSettings() ? datum_.datumBereichAusDarstellung(text, pattern, separator, jahreswechsel)
                         : std::string(text);
}

std::string DarstellungsInformation::datumBereichZurDarstellung(std::string_view text, std::string_view pattern,
                                                                std::string_view separator,
                                                                Jahreswechsel jahreswechsel) const {
    return hasSettings() ? datum_.datumBereichZurDarstellung(text, pattern, separator, jahreswechsel)
                         : std::string(text);
}

}  // namespace vestrarules_54_0
