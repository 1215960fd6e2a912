/*
 * Turns a failed format test into a finished message and an outcome for the caller. A message
 * starts as catalogue text or as a text passed in, has its placeholders replaced step by step and
 * gets the field's name last, before the sink receives it. The outcome depends on the error key
 * alone, so a suppressed run judges a value just as a reporting one does.
 */
#include "rulesruntime/formal/formal_errors.h"

#include <utility>

#include "rulesruntime/daten.h"
#include "rulesruntime/ergebnis.h"
#include "rulesruntime/formal/fehler_lookup.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {

std::string getFormalErrorText(RuntimeFormalErrorEnum id) {
    return DefaultFehlerLookup().getText(id);
}

std::string getFormalErrorTextForKey(std::string_view errorKey, std::int32_t fehlerId) {
    return DefaultFehlerLookup().getText(errorKey, fehlerId);
}

std::string_view getFormalErrorKey(RuntimeFormalErrorEnum id) {
    return DefaultFehlerLookup().getErrorKey(id);
}

std::string getDisplayText(const IDaten& daten, const IIdentifier& identifier) {
    return daten.getIdentifierText(identifier);
}

std::string fillPlaceholders(std::string text, MessageParameters parameters) {
    // Each pass searches the result of the one before, so a value already inserted is itself
    // searched for later placeholders. The order of the list therefore matters.
    for (const auto& [placeholder, value] : parameters) {
        text = replaceAllOccurrences(text, placeholder, value);
    }
    return text;
}

std::string insertFieldName(std::string_view text, const IDaten& daten, const IIdentifier& identifier) {
    return replaceAllOccurrences(text, "<fieldName>", getDisplayText(daten, identifier));
}

std::string substituteFieldPlaceholders(std::string_view text, const IDaten& daten, const IIdentifier& identifier,
                                        std::string_view value) {
    // The name between "$" signs is a temporary that the list merely views; it lives until the
    // return expression is done.
    return fillPlaceholders(std::string(text),
                            {{"$Feld.Wert$", value}, {"$Feld$", '$' + getDisplayText(daten, identifier) + '$'}});
}

std::string substituteFieldPlaceholders(std::string_view text, const FormatValidationContext& context) {
    return substituteFieldPlaceholders(text, context.daten, context.identifier, context.value);
}

ValidationOutcome reportFormalError(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& identifier,
                                    std::string_view text, bool suppressed) {
    if (!suppressed) {
        ergebnis.addError(kFormalePruefung, errorKey, identifier, text);
    }
    return errorKey == error_key::kTestIDNummer ? ValidationOutcome::InvalidButKept : ValidationOutcome::Invalid;
}

ValidationOutcome reportFormalErrorInContext(std::string_view errorKey, std::string_view text,
                                             const FormatValidationContext& context) {
    return reportFormalError(context.ergebnis, errorKey, context.identifier,
                             insertFieldName(text, context.daten, context.identifier), context.reportSuppressed);
}

ValidationOutcome reportFormalErrorInContext(std::string_view errorKey, RuntimeFormalErrorEnum id,
                                             const FormatValidationContext& context, MessageParameters parameters) {
    // Parameters go in before the field's name, so a name containing a text such as "<maxLength>"
    // keeps it.
    return reportFormalErrorInContext(errorKey, fillPlaceholders(getFormalErrorText(id), parameters), context);
}

ValidationOutcome validateLength(std::string_view text, std::int32_t minLength, std::int32_t maxLength,
                                 const FormatValidationContext& context) {
    // A text has no more code points than bytes, so most texts need not be counted.
    if (minLength <= 0 && std::cmp_less_equal(text.size(), maxLength)) {
        return ValidationOutcome::Valid;
    }
    // "Müller" has 7 bytes in UTF-8 but 6 code points: with limits 0 and 6 it misses the shortcut
    // above, is counted as 6 and passes.
    const auto length = utf8Length(text);
    if (std::cmp_less(length, minLength)) {
        return reportFormalErrorInContext(error_key::kStringZuKurz, RuntimeFormalErrorEnum::StringZuKurz, context,
                                          {{"<minLength>", intToStringClassic(minLength)}});
    }
    // A maximum of 0 or less sets no limit and must be ruled out before comparing. The minimum
    // needs no such test: no length is below 0, and `std::cmp_less` does not turn a negative limit
    // into a huge unsigned one.
    if (maxLength > 0 && std::cmp_greater(length, maxLength)) {
        return reportFormalErrorInContext(error_key::kStringZuLang, RuntimeFormalErrorEnum::StringZuLang, context,
                                          {{"<maxLength>", intToStringClassic(maxLength)}});
    }
    return ValidationOutcome::Valid;
}

}  // namespace vestrarules_54_0
