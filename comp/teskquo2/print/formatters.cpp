/*
 * Turns the raw value of a data field into two texts, one for reading and one for a second column,
 * which stays empty for some formats. Each formatter takes what it needs from the context: the
 * field, the tax year, the format state with its variables, and the print data, which may be null.
 * The formatters keep nothing between calls. Where a conversion fails or lacks its data, they fall
 * back to the raw value, so a field is still printed. Much of the splitting relies on takeLeft and
 * takeRight, which cut the piece they answer off the view they are given.
 */
#include "comp/teskquo2/print/formatters.h"

#include <algorithm>
#include <array>
#include <optional>

#include "comp/teskquo2/filter_digits.h"
#include "comp/teskquo2/print/state_access.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/punycode.h"
#include "util/text.h"
#include "util/text_format.h"
#include "util/text_validation.h"

namespace tesk::print2::businesslogic::formatter {

using namespace util::utf8str;
using quo2::filterDigits;
using util::concat;

namespace {

// Makes two separate copies, so a caller may replace one column and keep the other.
FormattedValue inBothColumns(std::string_view text) {
    return {std::string(text), std::string(text)};
}

/// Square metres as hectares, ares and square metres.
std::string formatArea(std::string_view value) {
    // Padding to five digits guarantees at least one digit for the hectares: "7" becomes "00007"
    // and then "0/00/07", and "123456" becomes "12/34/56". The views below point into this string.
    const std::string padded = padLeft(value, 5, u'0');
    std::string_view hectares = padded;
    const std::string_view squareMetres = takeRight(hectares, 2);
    const std::string_view ares = takeRight(hectares, 2);
    return concat(hectares, "/", ares, "/", squareMetres);
}

/// A number without a comma counts cents.
std::string applyCentRule(std::string_view number) {
    // One or two digits are cents alone, so "5" becomes "0,05". Longer numbers without a comma are
    // split before the last two digits: "12345" becomes "123,45".
    if (codePointLength(number) < 3) {
        return "0," + padLeft(number, 2, u'0');
    }
    if (contains(number, ",")) {
        return std::string(number);
    }
    const std::string_view cents = takeRight(number, 2);
    return concat(number, ",", cents);
}

// A scope without variables reads like an empty text, so callers need no check for null.
std::string getVariableText(FormatState& state, Scope scope, std::string_view name) {
    const FormatStateVariables* const variables = state.getVariables(scope);
    return variables != nullptr ? variables->getText(name) : "";
}

/// The value within the template's texts for one of the two answers.
FormattedValue formatAnswer(const FieldContext& context, bool isYes) {
    const std::string_view value = context.field.getWert();
    const auto fill = [&](std::string_view variable) {
        const std::string pattern = getVariableText(context.state, Scope::Global, variable);
        // A template without a text for the answer prints the plain value. Otherwise the value
        // replaces the placeholder: "Ja (${wert})" and "1" give "Ja (1)".
        return pattern.empty() ? std::string(value) : replaceAll(pattern, "${wert}", value);
    };
    return {fill(isYes ? "k_true_drucktext" : "k_false_drucktext"),
            fill(isYes ? "k_true_kennzahltext" : "k_false_kennzahltext")};
}

bool isCutToTaxYear(std::string_view fieldId) {
    // The leading slash makes the comparison cover the whole last part of the id, so a longer
    // number with the same ending does not match.
    constexpr std::array<std::string_view, 3> kFields = {"/0500703", "/0501903", "/0503903"};
    return std::ranges::any_of(kFields, [fieldId](std::string_view field) { return fieldId.ends_with(field); });
}

/// `digits` are two dates as DDMMYYYY. Answers the first and the last day within the tax year, each as DDMM.
std::string cutToTaxYear(std::string_view digits, std::string_view taxYear) {
    // Each call removes four digits, so these four statements must stay in this order. The years
    // have equal length, which lets them be compared as text.
    const std::string_view start = takeLeft(digits, 4);
    const std::string_view startYear = takeLeft(digits, 4);
    const std::string_view end = takeLeft(digits, 4);
    const std::string_view endYear = takeLeft(digits, 4);
    // Both dates on the same side of the tax year leave no day within it.
    if ((startYear < taxYear && endYear < taxYear) || (startYear > taxYear && endYear > taxYear)) {
        return "keinWert";
    }
    // For tax year 2023, "1512202214012023" gives "01011401": the start lies in the year before
    // and moves to 1 January, while the end is kept.
    return concat(startYear < taxYear ? "0101" : start, endYear > taxYear ? "3112" : end);
}

// Missing print data is logged like a failed conversion, and the empty answer makes the caller
// print the raw value.
std::optional<std::string> convertAktenzeichen(const FieldContext& context) {
    std::optional<std::string> converted;
    if (context.daten != nullptr) {
        converted = context.daten->getDefdaten().convertToBescheidEWAz(context.field.getWert());
    }
    if (!converted) {
        logLine(LogLevel::Error, "VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ",
                context.field.getFeldkennung());
    }
    return converted;
}

// Answers nothing if decoding fails or the decoded text has characters outside the permitted set.
// The caller then prints the address in its encoded form.
std::optional<std::string> decodeEMail(const DataField& field) {
    std::optional<std::string> decoded = emailToUnicode(field.getWert());
    if (!decoded) {
        logLine(LogLevel::Error, "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", field.getWert(),
                "\" in Feld ", field.getFeldkennung(), " fehlgeschlagen.");
    } else if (!isValidText(*decoded, true)) {
        logLine(LogLevel::Warning, "VordefiniertFormatter: Die E-Mail-Addresse \"", field.getWert(), "\" in Feld ",
                field.getFeldkennung(),
                " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von VDM-ZulZeich "
                "beinhaltet.");
        return std::nullopt;
    }
    return decoded;
}

}  // namespace

FormattedValue StringFormatter::format(const FieldContext& context) const {
    return inBothColumns(context.field.getWert());
}

FormattedValue ZahlFormatter::format(const FieldContext& context) const {
    const DataField& field = context.field;
    if (field.getZahlenformat() == "ha/a/m") {
        return inBothColumns(formatArea(field.getWert()));
    }
    // A year must not get thousands separators, so it leaves before they are inserted.
    if (field.getZahlenformat() == "JJJJ") {
        return {std::string(field.getWert()), {}};
    }
    // The comma has to be in place before applyCentRule looks for one. With two decimal places
    // "1234567" becomes "12345,67" before the thousands separators go in, while "1234.56" keeps
    // its own split.
    const std::string number = replaceAll(field.getWert(), ".", ",");
    return inBothColumns(
        insertThousandsSeparators(field.getAnzahlNachkommastellen() == 2 ? applyCentRule(number) : number));
}

FormattedValue JaFormatter::format(const FieldContext& context) const {
    return formatAnswer(context, true);
}

FormattedValue JaNeinFormatter::format(const FieldContext& context) const {
    const std::string_view value = context.field.getWert();
    // The template's local variable says which value means yes, so the same raw value can be a yes
    // on one form and a no on another.
    const bool isYes = value == getVariableText(context.state, Scope::Local, "jaWert");
    FormattedValue formatted = formatAnswer(context, isYes);
    // These two words are replaced in the text column only. The word printed follows the
    // comparison above, not the raw value.
    if (value == "true" || value == "false") {
        formatted.text = isYes ? "Ja" : "Nein";
    }
    return formatted;
}

FormattedValue DatumFormatter::format(const FieldContext& context) const {
    const std::string_view code = context.field.getDatumsformat();
    std::string_view value = context.field.getWert();
    if (code == "MM") {
        // Month "03" in tax year 2023 becomes "03.2023" in both columns.
        return inBothColumns(concat(value, ".", context.veranlagungszeitraum));
    }
    if (code == "TTMM") {
        const std::string_view day = takeLeft(value, 2);
        return {concat(day, ".", takeLeft(value, 2), "."), {}};
    }
    if (code == "JJJJMMTT") {
        // Year and month are cut off first, and what remains begins with the day: "20231224"
        // becomes "24.12.2023".
        const std::string_view year = takeLeft(value, 4);
        const std::string_view month = takeLeft(value, 2);
        return {concat(takeLeft(value, 2), ".", month, ".", year), {}};
    }
    // A value such as "24.12." lacks the year, so the tax year completes it in the text, while the
    // second column gets just the digits, "2412". Values with other codes are printed unchanged.
    return {code == "TT.MM." ? concat(value, context.veranlagungszeitraum) : std::string(value), filterDigits(value)};
}

FormattedValue DatumBereichFormatter::format(const FieldContext& context) const {
    constexpr std::size_t kLengthOfFullRange = std::string_view("TT.MM.JJJJ-TT.MM.JJJJ").size();
    const std::string_view value = context.field.getWert();
    const std::string digits = filterDigits(value);
    // Only a complete range of 21 characters has the two four-digit years that cutToTaxYear splits
    // off. The text column shows the range as entered even when the second one is cut.
    const bool isCut = codePointLength(value) == kLengthOfFullRange && isCutToTaxYear(context.field.getFeldkennung());
    return {std::string(value), isCut ? cutToTaxYear(digits, context.veranlagungszeitraum) : digits};
}

FormattedValue VordefiniertFormatter::format(const FieldContext& context) const {
    const std::string_view type = context.field.getVordefinierterTyp();
    const std::string value(context.field.getWert());
    // Without a type there is no rule to apply, so the value is printed as it is and the second
    // column stays empty.
    if (type.empty()) {
        logLine(LogLevel::Error, "Illegales Feldformat für VordefiniertFormatter: ", context.field.getFeldkennung());
        return {value, {}};
    }
    if (type == "DATUM_MMJJ" || type == "DATUM_TTMMJJ") {
        return {value, filterDigits(value)};
    }
    std::optional<std::string> converted;
    if (type == "Steuernummer" && context.daten != nullptr) {
        converted = context.daten->getDefdaten().formatSteuernummer(value);
    } else if (type == "EinheitswertAktenzeichen") {
        converted = convertAktenzeichen(context);
    } else if (type == "EMail") {
        converted = decodeEMail(context.field);
    }
    // Types without a conversion above, and conversions that gave nothing, print the raw value.
    // The second column has the raw value in each of these cases.
    return {converted.value_or(value), value};
}

FormattedValue EnumerationFormatter::format(const FieldContext& context) const {
    FormattedValue formatted = inBothColumns(context.field.getWert());
    const FormatStateVariables* const locals = context.state.getVariables(Scope::Local);
    // The mere presence of the variable switches to the display text, whatever it contains. The
    // second column keeps the raw value.
    if (context.daten != nullptr && locals != nullptr && locals->hasVariable("oberflaechenwertDrucken")) {
        formatted.text = context.daten->getOberflaechenwert(context.field.getFeldkennung(), context.field.getWert());
    }
    return formatted;
}

}  // namespace tesk::print2::businesslogic::formatter
