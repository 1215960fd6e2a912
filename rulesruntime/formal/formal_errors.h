// How a formal error is worded and handed to the result sink.
// Stateless functions; any thread may call them with a sink of its own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "rulesruntime/formal/format_validation_context.h"
#include "rulesruntime/formal/runtime_formal_error_enum.h"

namespace vestrarules_54_0 {

/// The rule name of every formal error.
inline constexpr std::string_view kFormalePruefung = "formalePruefung";

/// A placeholder of a message, such as "<maxLength>", and the text that takes its place.
struct MessageParameter {
    std::string_view placeholder;
    std::string_view value;
};
using MessageParameters = std::initializer_list<MessageParameter>;

/// Empty for `RuntimeFormalErrorEnum::None`. Throws `std::runtime_error` for an id that the catalogue lacks.
std::string getFormalErrorText(RuntimeFormalErrorEnum id);
/// The text for the answer of a predefined type's verifier; empty for 0. Throws like `getFormalErrorText`.
std::string getFormalErrorTextForKey(std::string_view errorKey, std::int32_t fehlerId);
/// The key that the catalogue gives the error; empty where one text serves several keys.
std::string_view getFormalErrorKey(RuntimeFormalErrorEnum id);

std::string getDisplayText(const IDaten& daten, const IIdentifier& identifier);
inline std::string intToStringClassic(std::int32_t number) {
    return std::to_string(number);
}

/// Replaces every occurrence of each placeholder, one placeholder after the other.
std::string fillPlaceholders(std::string text, MessageParameters parameters);
/// Fills "<fieldName>".
std::string insertFieldName(std::string_view text, const IDaten& daten, const IIdentifier& identifier);
/// Fills "$Feld.Wert$" and then "$Feld$", the placeholders of the form's own texts. The name stays between "$" signs.
std::string substituteFieldPlaceholders(std::string_view text, const IDaten& daten, const IIdentifier& identifier,
                                        std::string_view value);
std::string substituteFieldPlaceholders(std::string_view text, const FormatValidationContext& context);

/// Hands the finished text to the sink unless `suppressed`; the outcome is the same either way.
ValidationOutcome reportFormalError(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& identifier,
                                    std::string_view text, bool suppressed);
/// Reports the text with the field's name filled in.
ValidationOutcome reportFormalErrorInContext(std::string_view errorKey, std::string_view text,
                                             const FormatValidationContext& context);
/// Reports the catalogue's text with the parameters and the field's name filled in.
ValidationOutcome reportFormalErrorInContext(std::string_view errorKey, RuntimeFormalErrorEnum id,
                                             const FormatValidationContext& context, MessageParameters parameters = {});

/// Tests the length of a text in code points and reports "stringZuKurz" or "stringZuLang". Only positive limits count.
ValidationOutcome validateLength(std::string_view text, std::int32_t minLength, std::int32_t maxLength,
                                 const FormatValidationContext& context);

}  // namespace vestrarules_54_0
