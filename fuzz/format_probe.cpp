/*
 * Runs the check, the conversions and the comparison of a field format on one text, using the
 * presentation settings and tax-number data fixed at construction. Acceptance comes first: the
 * conversions are meant for texts that have passed it. Contradictions within a format are thrown
 * as logic errors, which lets a fuzz target fail on them.
 */
#include "fuzz/format_probe.h"

#include <stdexcept>

#include "rulesruntime/meta/daten_impl.h"
#include "rulesruntime/meta/ergebnis_facade.h"
#include "rulesruntime/meta/logger_impl.h"

namespace tesk::fuzz {

using namespace vestrarules_54_0;

FormatProbe::FormatProbe(const DarstellungsParameter& settings, IDefdatenSteuernummer* defdaten)
    : darstellung_(',', settings, 2025), defdaten_(defdaten) {}

bool FormatProbe::accepts(const IFormatDefinition& format, std::string_view text) const {
    ErgebnisFacade findings;
    LoggerImpl logger;
    const ValidationOutcome outcome = format.validate({.value = text,
                                                       .identifier = IdentifierView("/Feld", {}),
                                                       .ergebnis = findings,
                                                       .reportSuppressed = false,
                                                       .darstellung = darstellung_,
                                                       .defdaten = defdaten_,
                                                       .logger = logger,
                                                       .daten = DatenImpl()});
    const bool isValid = outcome == ValidationOutcome::Valid;
    // The findings are collected afresh for each call, so their number belongs to this text alone.
    // Valid with a finding and invalid without one both throw.
    if (isValid != (findings.count() == 0)) {
        throw std::logic_error("a format's answer contradicts its findings");
    }
    return isValid;
}

void FormatProbe::use(const IFormatDefinition& format, std::string_view text) const {
    const std::string internal = format.convert(text, darstellung_, Conversion::ToInternal, defdaten_);
    // The result is dropped, as the way back need not restore the original spelling; it only has
    // to succeed.
    format.convert(internal, darstellung_, Conversion::ToPresentation, defdaten_);
    if (format.compare(internal, internal) != 0) {
        throw std::logic_error("a value differs from itself");
    }
}

}  // namespace tesk::fuzz
