/*
 * Puts a verifier chosen by type name behind the interface shared by all formats. The binding does
 * the judging and converting; the code here turns its error id into a reported message and adds a
 * length test for one type.
 */
#include "rulesruntime/formal/format_definition_vordefiniert.h"

#include "rulesruntime/formal/formal_errors.h"

namespace vestrarules_54_0 {

ValidationOutcome FormatDefinitionVordefiniert::validate(const FormatValidationContext& context) const {
    const VerifierResult result = binding_.validate(context);
    // An unverified result carries a finished outcome, so it is passed on before any error id is
    // looked at.
    if (!result.verified) {
        return result.outcome;
    }
    // Key and text both derive from the same id. Returning here means that the length test only
    // sees a value without an error.
    if (result.errorId != FeldtypFehlerId::None) {
        const std::string_view errorKey = binding_.errorKeyFor(result.errorId);
        const std::string text = getFormalErrorTextForKey(errorKey, static_cast<std::int32_t>(result.errorId));
        return reportFormalErrorInContext(errorKey, text, context);
    }
    return typName_ == "EMail" ? validateLength(context.value, limits_.min, limits_.max, context)
                               : ValidationOutcome::Valid;
}

std::optional<std::string> FormatDefinitionVordefiniert::convertIfNeeded(std::string_view text,
                                                                         const DarstellungsInformation& darstellung,
                                                                         Conversion direction,
                                                                         IDefdatenSteuernummer* defdaten) const {
    if (!binding_.converts(darstellung)) {
        return std::nullopt;
    }
    return binding_.convert(text, darstellung, direction, defdaten).text;
}

std::int32_t FormatDefinitionVordefiniert::pruefeWert(std::string_view value,
                                                      const IDefdatenSteuernummer* defdaten) const {
    return binding_.validateValue(value, defdaten).errorId == FeldtypFehlerId::None ? 0 : 1;
}

}  // namespace vestrarules_54_0
