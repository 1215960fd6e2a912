// How the caller of a validation writes dates, and the conversion between that and a field's own pattern.
// Immutable; owned by a `DarstellungsInformation`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/formal/darstellungs_parameter.h"
#include "rulesruntime/formal/datum_mit_muster.h"
#include "rulesruntime/formal/format_parameters.h"

namespace vestrarules_54_0 {

/// Every `pattern` and `separator` below is the field's own.
class DatumDarstellung {
public:
    /// Throws `UngueltigeDarstellungsInformationException`.
    DatumDarstellung(const DarstellungsParameter& settings, std::int32_t jahr);

    /// The year that completes a day and month.
    std::int32_t getJahr() const { return jahr_; }

    std::string getDatumsmuster(std::string_view pattern) const;
    std::string_view getBereichTrenner(std::string_view separator) const;
    /// Whether the field is presented as day, point, month, so that a second point may follow or not.
    bool isStandardDatumsformat(std::string_view pattern) const;

    /// The conversions are for texts that passed validation; parts that form no date throw `std::out_of_range`.
    std::string datumAusDarstellung(std::string_view text, std::string_view pattern, bool teilbekannt) const;
    std::string datumZurDarstellung(std::string_view text, std::string_view pattern, bool teilbekannt) const;
    std::string datumBereichAusDarstellung(std::string_view text, std::string_view pattern, std::string_view separator,
                                           Jahreswechsel jahreswechsel) const;
    std::string datumBereichZurDarstellung(std::string_view text, std::string_view pattern, std::string_view separator,
                                           Jahreswechsel jahreswechsel) const;

    std::int32_t getMinLaengeDatum(std::string_view pattern) const;
    std::int32_t getMaxLaengeDatum(std::string_view pattern) const;
    std::int32_t getMinLaengeDatumBereich(std::string_view pattern, std::string_view separator) const;
    std::int32_t getMaxLaengeDatumBereich(std::string_view pattern, std::string_view separator) const;

private:
    struct BereichLayout {
        std::string_view pattern;
        std::string_view separator;
    };

    void validateTrenner() const;
    std::string convertBereich(std::string_view text, BereichLayout from, BereichLayout to,
                               Jahreswechsel jahreswechsel) const;

    /// These three are set together or not at all.
    std::vector<Datumsteil> datumReihenfolge_;
    std::optional<std::string> datumTrenner_;
    std::optional<std::string> datumBereichTrenner_;
    bool datumNullenOptional_;
    std::int32_t jahr_;
};

}  // namespace vestrarules_54_0
