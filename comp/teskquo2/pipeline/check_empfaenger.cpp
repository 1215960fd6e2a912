/*
 * Validates the receiver named in a block's header. One character, taken from the data type's
 * settings at construction, selects the rule. The rule first compares the receiver's id with the
 * one letter it accepts, and then tests the receiver itself, either against a fixed text or
 * through the host's Defdaten. The first mismatch decides the error code.
 */
#include "comp/teskquo2/pipeline/check_empfaenger.h"

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_daten.h"
#include "util/conversion.h"
#include "util/text.h"

namespace tesk::quo2 {

namespace {

using plugin2::iface::IDefdaten;

TeskErrorCode rejectId(std::string_view expected, std::string_view meaning) {
    return fail(TESK_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT,
                "Als Empfaenger id im NutzdatenHeader ist der Wert '", expected, "' (fuer ", meaning, ") anzugeben");
}

TeskErrorCode checkFixedReceiver(std::string_view empfaenger, std::string_view expected) {
    if (empfaenger != expected) {
        return fail(TESK_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT,
                    "Als Empfaenger im NutzdatenHeader ist der Wert '", expected, "' anzugeben");
    }
    return TESK_OK;
}

TeskErrorCode checkFinanzamt(std::string_view empfaenger, const IDefdaten& defdaten) {
    // Text that does not parse as an integer gets the same error as a number the host does not
    // know; the order of the two tests keeps an empty optional from being read.
    const std::optional<int> bufaNr = util::parseInteger<int>(empfaenger);
    if (!bufaNr || !defdaten.isValidBufaNr(*bufaNr)) {
        return fail(TESK_GLOBAL_BUFANR_UNBEKANNT,
                    "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
    }
    return TESK_OK;
}

TeskErrorCode checkLand(std::string_view empfaenger, const IDefdaten& defdaten) {
    if (!defdaten.isValidLandeskuerzel(empfaenger)) {
        return fail(TESK_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT,
                    "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
    }
    return TESK_OK;
}

}  // namespace

TeskErrorCode CheckEmpfaenger::process(const IProcessingParameters& /*parameters*/, QUODaten& block,
                                       const ProcessingContext& context, IResultSink& /*sink*/) {
    // checkEmpfaenger compares exactly and does not trim, so a direct caller has to pass trimmed
    // text as well.
    return checkEmpfaenger(util::utf8str::trim(block.getEmpfaenger()), util::utf8str::trim(block.getEmpfaengerId()),
                           context.getDefdaten());
}

TeskErrorCode CheckEmpfaenger::checkEmpfaenger(std::string_view empfaenger, std::string_view id,
                                               const IDefdaten& defdaten) const {
    // With type 'C', id "L" and receiver "CS" pass. Id "F" fails with the message that asks for
    // "L", and the receiver is not looked at.
    switch (receiverType_) {
        case 'C':
            return id == "L" ? checkFixedReceiver(empfaenger, "CS") : rejectId("L", "Landeskuerzel");
        case 'O':
            return id == "L" ? checkFixedReceiver(empfaenger, "OP") : rejectId("L", "Landeskuerzel");
        case 'L':
            return id == "L" ? checkLand(empfaenger, defdaten) : rejectId("L", "Landeskuerzel");
        case 'F':
            return id == "F" ? checkFinanzamt(empfaenger, defdaten) : rejectId("F", "Finanzamtsnummer");
        case 'X':
            logLine(LogLevel::Debug, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
            return TESK_OK;
        // An unknown type accepts any receiver, as 'X' does, but leaves a warning in the log.
        default:
            logLine(LogLevel::Warning, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
            return TESK_OK;
    }
}

}  // namespace tesk::quo2
