/*
 * Accepts one of two values and translates each between its stored and its presented form. The
 * settings may replace either value on its own, so validation and conversion look at the two
 * separately. Order, length limits and properties rest on the stored values.
 */
#include "rulesruntime/formal/format_definition_ja_nein.h"

#include <algorithm>
#include <cstdint>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/formal_errors.h"

namespace vestrarules_54_0 {

ValidationOutcome FormatDefinitionJaNein::validate(const FormatValidationContext& context) const {
    // Each value falls back to its stored text by itself, so a presented yes can stand next to a
    // stored no.
    const std::string_view yes = context.darstellung.getWertWahrOr(wahrWert_);
    const std::string_view no = context.darstellung.getWertFalschOr(falschWert_);
    if (context.value == yes || context.value == no) {
        return ValidationOutcome::Valid;
    }
    return reportFormalErrorInContext(error_key::kFeldJaNeinFalsch, RuntimeFormalErrorEnum::FeldJaNeinFalsch, context,
                                      {{"<trueValue>", yes}, {"<falseValue>", no}});
}

std::optional<std::string> FormatDefinitionJaNein::convertIfNeeded(std::string_view text,
                                                                   const DarstellungsInformation& darstellung,
                                                                   Conversion direction,
                                                                   IDefdatenSteuernummer* /*defdaten*/) const {
    // Translates one of the two values, and gives nothing if the text is not that value on the
    // source side. With a stored 1 presented as Ja, 1 becomes Ja on the way out and Ja becomes 1
    // on the way back. The kNotSet test keeps the marker for a missing setting from being written
    // into the field.
    const auto translate = [&](std::string_view internal, std::string_view setting) -> std::optional<std::string> {
        const bool toPresentation = direction == Conversion::ToPresentation;
        if (text.empty() || setting == DarstellungsParameter::kNotSet
            || text != (toPresentation ? internal : setting)) {
            return std::nullopt;
        }
        return std::string(toPresentation ? setting : internal);
    };
    const auto yes = translate(wahrWert_, darstellung.getWertWahr());
    // No is tried after yes has failed; a text that is neither stays unconverted.
    return yes ? yes : translate(falschWert_, darstellung.getWertFalsch());
}

int FormatDefinitionJaNein::compare(std::string_view a, std::string_view b) const {
    // Yes against no gives 0 - 1 = -1, and no against yes gives 1. Two texts that are both yes, or
    // both something else, give 0.
    return static_cast<int>(b == wahrWert_) - static_cast<int>(a == wahrWert_);
}

LengthLimits FormatDefinitionJaNein::getLengthLimits() const {
    const auto yes = static_cast<std::int32_t>(wahrWert_.size());
    const auto no = static_cast<std::int32_t>(falschWert_.size());
    // Either value may be the longer one: Ja and Nein give the limits 2 and 4.
    return {std::min(yes, no), std::max(yes, no)};
}

boost::any FormatDefinitionJaNein::getProperty(std::string_view key) const {
    if (key == format_property::kWertWahr) {
        return wahrWert_;
    }
    if (key == format_property::kWertFalsch) {
        return falschWert_;
    }
    return IFormatDefinition::getProperty(key);
}

}  // namespace vestrarules_54_0
