// Puts single texts to field formats, outside any submission.
// Its creator owns it; one thread uses it at a time.
#pragma once

#include <string_view>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/format_definition.h"

namespace tesk::fuzz {

class FormatProbe {
public:
    explicit FormatProbe(const vestrarules_54_0::DarstellungsParameter& settings = {},
                         vestrarules_54_0::IDefdatenSteuernummer* defdaten = nullptr);

    /// Throws `std::logic_error` if the format's answer contradicts what it reports.
    bool accepts(const vestrarules_54_0::IFormatDefinition& format, std::string_view text) const;
    /// Converts an accepted text there and back, and compares it, as a validation may.
    void use(const vestrarules_54_0::IFormatDefinition& format, std::string_view text) const;

private:
    vestrarules_54_0::DarstellungsInformation darstellung_;
    vestrarules_54_0::IDefdatenSteuernummer* defdaten_;
};

}  // namespace tesk::fuzz
