/*
 * Accepts a single value, the one that marks the box as ticked, and translates it between its
 * stored and its presented form. Validation compares with the presented value if the settings have
 * one and with wahrWert_ otherwise, while the length limits and the property describe the stored
 * value.
 */
#include "rulesruntime/formal/format_definition_ja.h"

#include <cstdint>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/formal_errors.h"

namespace vestrarules_54_0 {

ValidationOutcome FormatDefinitionJa::validate(const FormatValidationContext& context) const {
    const std::string_view yes = context.darstellung.getWertWahrOr(wahrWert_);
    // The match is exact, including case and blanks.
    if (context.value == yes) {
        return ValidationOutcome::Valid;
    }
    return reportFormalErrorInContext(error_key::kFeldJaFalsch, RuntimeFormalErrorEnum::FeldJaFalsch, context,
                                      {{"<trueValue>", yes}});
}

std::optional<std::string> FormatDefinitionJa::convertIfNeeded(std::string_view text,
                                                               const DarstellungsInformation& darstellung,
                                                               Conversion direction,
                                                               IDefdatenSteuernummer* /*defdaten*/) const {
    // Without a setting for the ticked value, stored and presented text do not differ.
    if (text.empty() || darstellung.getWertWahr() == DarstellungsParameter::kNotSet) {
        return std::nullopt;
    }
    // The text is not compared with anything: with one possible value, whatever is not empty
    // becomes the ticked value of the target side.
    return direction == Conversion::ToPresentation ? std::string(darstellung.getWertWahr()) : wahrWert_;
}

LengthLimits FormatDefinitionJa::getLengthLimits() const {
    const auto length = static_cast<std::int32_t>(wahrWert_.size());
    return {length, length};
}

boost::any FormatDefinitionJa::getProperty(std::string_view key) const {
    if (key == format_property::kWertWahr) {
        return wahrWert_;
    }
    return IFormatDefinition::getProperty(key);
}

}  // namespace vestrarules_54_0
