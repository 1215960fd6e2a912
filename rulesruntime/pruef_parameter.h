// The parameters of one validation: which rules run, how values are presented and which moment counts as now.
// A plain value; the validation works on a copy.
#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/formal/darstellungs_parameter.h"

namespace vestrarules_54_0 {

class IDefdatenSteuernummer;

enum class Regelart : std::int32_t { Errors = 0, Hints = 1, None = 2, ErrorsAndHints = 3 };

/// What follows the formal check of the field values.
enum class PruefModus : std::int32_t { FormalOnly = 0, RulesUnlessFormalErrors = 1, RulesAlways = 2 };

struct PruefParameter {
    /// Takes the present German local time as now.
    PruefParameter();

    Regelart getRegelart() const { return regelart; }

    IDefdatenSteuernummer* steuernummerDefinitionen = nullptr;
    DarstellungsParameter darstellungsParameter;
    PruefModus pruefModus = PruefModus::RulesAlways;
    Regelart regelart = Regelart::ErrorsAndHints;
    boost::posix_time::ptime bezugszeitpunkt;
};

}  // namespace vestrarules_54_0
