// The validated presentation settings of a run: how its caller writes numbers, yes and no, enumerations and dates.
// Immutable; owned by the run or request that built it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rulesruntime/formal/darstellungs_parameter.h"
#include "rulesruntime/formal/datum_darstellung.h"
#include "rulesruntime/formal/format_parameters.h"

namespace vestrarules_54_0 {

class DarstellungsInformation {
public:
    /// `jahr` is the tax year. Throws `UngueltigeDarstellungsInformationException` for the first invalid setting.
    DarstellungsInformation(char internerDezimalTrenner, DarstellungsParameter settings, std::int32_t jahr);

    bool hasSettings() const { return !settings_.empty(); }
    /// This and the texts of true and false are `DarstellungsParameter::kNotSet` where the setting is missing.
    std::string_view getWert(std::string_view key, std::string_view context = {}) const {
        return settings_.getWert(key, context);
    }
    std::string_view getWertWahr() const { return wertWahr_; }
    std::string_view getWertFalsch() const { return wertFalsch_; }
    /// The presented text of true or false for a field that has this text of its own.
    std::string_view getWertWahrOr(std::string_view own) const { return valueOr(wertWahr_, own); }
    std::string_view getWertFalschOr(std::string_view own) const { return valueOr(wertFalsch_, own); }

    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getInternerDezimalTrenner() const { return internerDezimalTrenner_; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    bool isDezimalTrennerKeinPunkt() const { return dezimalTrenner_ != '.'; }

    bool konvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool konvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    std::int32_t getJahr() const { return datum_.getJahr(); }
    std::string getDatumsmuster(std::string_view pattern) const { return datum_.getDatumsmuster(pattern); }
    std::string_view getBereichTrenner(std::string_view separator) const { return datum_.getBereichTrenner(separator); }
    bool isStandardDatumsformat(std::string_view pattern) const { return datum_.isStandardDatumsformat(pattern); }

    /// The four conversions leave the text alone when there are no settings at all.
    std::string datumAusDarstellung(std::string_view text, std::string_view pattern, bool teilbekannt) const;
    std::string datumZurDarstellung(std::string_view text, std::string_view pattern, bool teilbekannt) const;
    std::string datumBereichAusDarstellung(std::string_view text, std::string_view pattern, std::string_view separator,
                                           Jahreswechsel jahreswechsel) const;
    std::string datumBereichZurDarstellung(std::string_view text, std::string_view pattern, std::string_view separator,
                                           Jahreswechsel jahreswechsel) const;

    std::int32_t getMinLaengeDatum(std::string_view pattern) const { return datum_.getMinLaengeDatum(pattern); }
    std::int32_t getMaxLaengeDatum(std::string_view pattern) const { return datum_.getMaxLaengeDatum(pattern); }
    std::int32_t getMinLaengeDatumBereich(std::string_view pattern, std::string_view separator) const {
        return datum_.getMinLaengeDatumBereich(pattern, separator);
    }
    std::int32_t getMaxLaengeDatumBereich(std::string_view pattern, std::string_view separator) const {
        return datum_.getMaxLaengeDatumBereich(pattern, separator);
    }

private:
    static std::string_view valueOr(std::string_view setting, std::string_view fallback) {
        return setting == DarstellungsParameter::kNotSet ? fallback : setting;
    }

    DarstellungsParameter settings_;
    DatumDarstellung datum_;
    std::string wertWahr_;
    std::string wertFalsch_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerGesetzt_;
    char internerDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace vestrarules_54_0
