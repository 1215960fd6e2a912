/*
 * Handles text fields, both free ones and those backed by a list of values. kind_ is set by the
 * constructor used and decides the field type, while a pattern or a closed list decides which
 * texts are admitted. Validation treats line breaks first, then the content, then the length, and
 * stops at the first fault. Where the settings ask for display texts and the list has them,
 * validation expects those and convertIfNeeded maps them to the stored values and back.
 */
#include "rulesruntime/formal/format_definition_string.h"

#include <cstddef>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/pattern_matcher.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

bool hasLineBreak(std::string_view text) {
    return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const StringFormatSatz& satz)
    : kind_(Kind::Plain),
      enforced_{satz.minLaenge, satz.maxLaenge},
      published_{satz.minLaengeFeld, satz.maxLaengeFeld},
      zeilenumbruchErlaubt_(satz.zeilenumbruchErlaubt),
      ohneFormalePruefung_(satz.ohneFormalePruefung),
      muster_(satz.muster),
      fehlertext_(satz.fehlertext) {}

FormatDefinitionString::FormatDefinitionString(const EnumerationFormatSatz& satz)
    : kind_(Kind::ClosedEnumeration), fehlertext_(satz.fehlertext), sValue_(satz.sValue), enumeration_(satz) {}

// The values are kept so that getProperty can hand them out, and both maximum lengths come from
// the same entry.
FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormatSatz& satz)
    : kind_(Kind::OpenEnumeration),
      enforced_{.max = satz.maxLaenge},
      published_{.max = satz.maxLaenge},
      enumeration_(EnumerationFormatSatz{.werte = satz.werte}) {}

// The list is built from the tables during construction. The minimum of 1 makes the length check
// apply to these fields too.
FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationFormatSatz& satz, const ITableCache& tables)
    : kind_(Kind::ClosedEnumeration), enforced_{.min = 1}, fehlertext_(satz.fehlertext), enumeration_(satz, tables) {}

ValidationOutcome FormatDefinitionString::validate(const FormatValidationContext& context) const {
    // Either character counts, so a lone carriage return is a line break as well.
    if (!hasLineBreak(context.value)) {
        return validateContent(context.value, context);
    }
    if (!zeilenumbruchErlaubt_) {
        return reportFormalErrorInContext(error_key::kStringMitNewline, RuntimeFormalErrorEnum::StringMitNewline,
                                          context);
    }
    // A Windows line break is reduced to one character before the check, so it counts once towards
    // the length: a, CR, LF, b has length 3, not 4. The context still carries the text as entered.
    return validateContent(replaceAllOccurrences(context.value, "\r\n", "\n"), context);
}

ValidationOutcome FormatDefinitionString::validateContent(std::string_view text,
                                                          const FormatValidationContext& context) const {
    // Content goes before length, so a text that fails both gets the message about its content.
    if (!admits(text, context.darstellung)) {
        return reportFormalErrorInContext(error_key::kStringFalschesMuster,
                                          substituteFieldPlaceholders(getFehlertext(), context), context);
    }
    return validateLength(text, enforced_.min, enforced_.max, context);
}

bool FormatDefinitionString::admits(std::string_view text, const DarstellungsInformation& darstellung) const {
    // A pattern takes precedence: if there is one, the list is not consulted.
    if (!muster_.empty()) {
        return getCachedPattern(muster_).matches(text);
    }
    if (!hasClosedList()) {
        return true;
    }
    // With display texts in use the field holds what the user sees, so the text has to lead to a
    // stored value instead of being one.
    return usesDisplayTexts(darstellung) ? enumeration_.findValue(text).has_value() : enumeration_.contains(text);
}

bool FormatDefinitionString::usesDisplayTexts(const DarstellungsInformation& darstellung) const {
    // The setting alone is not enough, since a list without display texts has nothing to translate
    // to.
    return darstellung.konvertiereEnumerationen() && !enumeration_.getOberflaechenwerte().empty();
}

std::optional<std::string> FormatDefinitionString::convertIfNeeded(std::string_view text,
                                                                   const DarstellungsInformation& darstellung,
                                                                   Conversion direction,
                                                                   IDefdatenSteuernummer* /*defdaten*/) const {
    if (!usesDisplayTexts(darstellung)) {
        return std::nullopt;
    }
    // A text that the list does not know gives an empty result and so stays unconverted.
    return std::optional<std::string>(direction == Conversion::ToPresentation ? enumeration_.findDisplayText(text)
                                                                              : enumeration_.findValue(text));
}

int FormatDefinitionString::compare(std::string_view a, std::string_view b) const {
    if (!hasClosedList()) {
        return compareIgnoringCase(a, b);
    }
    const std::size_t left = enumeration_.getPosition(a);
    const std::size_t right = enumeration_.getPosition(b);
    // The positions are unsigned, so subtracting them could wrap around. Comparing both ways gives
    // the sign: positions 2 and 5 yield 0 - 1 = -1.
    return static_cast<int>(right < left) - static_cast<int>(left < right);
}

std::string_view FormatDefinitionString::getFeldtyp() const {
    if (kind_ == Kind::Plain) {
        return "String";
    }
    return kind_ == Kind::ClosedEnumeration ? "Enumeration" : "NichtAbgeschlosseneEnumeration";
}

LengthLimits FormatDefinitionString::getLengthLimits() const {
    // A missing minimum is given out as 1, while a missing maximum is passed on as kNoLimit.
    return {enforced_.min == kNoLimit ? 1 : enforced_.min, enforced_.max};
}

std::string FormatDefinitionString::getFehlertext() const {
    return fehlertext_.empty() ? getFormalErrorText(RuntimeFormalErrorEnum::UngueltigerWert) : fehlertext_;
}

boost::any FormatDefinitionString::getProperty(std::string_view key) const {
    // This is the configured text without the fallback of getFehlertext. A plain field without one
    // leaves the key to the base class, whereas the enumerations answer even with an empty text.
    if (key == format_property::kFehlertext && (kind_ != Kind::Plain || !fehlertext_.empty())) {
        return fehlertext_;
    }
    if (key == format_property::kEnumerationWerte) {
        return enumeration_.getWerte();
    }
    if (key == format_property::kEnumerationOberflaechenwerte) {
        return enumeration_.getOberflaechenwerte();
    }
    if (key == format_property::kEnumerationCategoryValues) {
        return enumeration_.getCategories();
    }
    // An empty sValue_ counts as not set, and the key goes on to the base class.
    if (key == format_property::kSValue && !sValue_.empty()) {
        return sValue_;
    }
    return IFormatDefinition::getProperty(key);
}

}  // namespace vestrarules_54_0
