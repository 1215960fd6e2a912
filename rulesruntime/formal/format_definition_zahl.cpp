/*
 * Tests, converts and orders number texts by the limits of a parameter record. `validate` has
 * `scan` reduce the text to counts and flags, then `findFault` runs the checks in a fixed order
 * and names the first fault, which `buildErrorText` words for this field. The limits are set in
 * the constructor and only read afterwards, so no call depends on an earlier one. Texts under test
 * use the separator of the presentation, while the bounds of the record are written with a point.
 */
#include "rulesruntime/formal/format_definition_zahl.h"

#include <algorithm>
#include <cstddef>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/text_functions.h"
#include "util/ascii.h"

namespace vestrarules_54_0 {
namespace {

/// No number of any field has more digits.
constexpr std::int32_t kMaxDigits = 15;
constexpr std::int32_t kCentDecimals = 2;

}  // namespace

/// The shape of a text that is an optional sign, digits, and optionally the separator and more digits.
struct FormatDefinitionZahl::NumberText {
    bool plus = false;
    bool minus = false;
    // Holds until a digit other than 0 turns up, so "0", "-0" and "000" all count as zero.
    bool zero = true;
    bool leadingZero = false;
    std::ptrdiff_t integerDigits = 0;
    std::ptrdiff_t decimals = 0;
};

// With an upper number of decimals set, a missing least number becomes 0: a record with -1 and 2
// admits none to two decimals. Without an upper number, -1 is kept and leaves the decimals open.
// `ohneCent_` reads the record itself, so that such a raised 0 does not turn the field into an
// amount without cents.
FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormatSatz& satz)
    : minusErlaubt_(satz.minusErlaubt),
      nullErlaubt_(satz.nullErlaubt),
      fuehrendeNullenErlaubt_(satz.fuehrendeNullenErlaubt),
      geldBetrag_(satz.geldBetrag),
      ohneCent_(satz.nachkommastellen == 0),
      maxVorkommastellen_(satz.maxVorkommastellen),
      nachkommastellen_(satz.nachkommastellenBis > 0 ? std::max(satz.nachkommastellen, 0) : satz.nachkommastellen),
      nachkommastellenBis_(satz.nachkommastellenBis),
      enforcedLength_{satz.minLaengePruefung, satz.maxLaengePruefung},
      publishedLength_{satz.minLaenge, satz.maxLaenge},
      minWert_(parseBound(satz.minWert)),
      maxWert_(parseBound(satz.maxWert)) {}

// The text is kept beside the parsed value because messages quote the bound as the form writes it.
std::optional<FormatDefinitionZahl::Bound> FormatDefinitionZahl::parseBound(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return Bound{std::string(text), RationalNumber(text)};
}

ValidationOutcome FormatDefinitionZahl::validate(const FormatValidationContext& context) const {
    const ZahlFehler fehler = findFault(context.value, context.darstellung.getDezimalTrenner());
    if (fehler == ZahlFehler::Keiner) {
        return ValidationOutcome::Valid;
    }
    return reportFormalError(context.ergebnis, getWording(fehler).errorKey, context.identifier,
                             buildErrorText(fehler, context), context.reportSuppressed);
}

// Only judges the form and knows no limits of the field. Grouping characters, blanks and a second
// separator give no result, just as an empty text does.
std::optional<FormatDefinitionZahl::NumberText> FormatDefinitionZahl::scan(std::string_view text, char separator) {
    NumberText number{.plus = text.starts_with('+'), .minus = text.starts_with('-')};
    if (number.plus || number.minus) {
        text.remove_prefix(1);
    }
    bool separatorSeen = false;
    for (const char c : text) {
        if (tesk::util::ascii::isDigit(c)) {
            ++(separatorSeen ? number.decimals : number.integerDigits);
            number.zero = number.zero && c == '0';
        } else if (c == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            return std::nullopt;
        }
    }
    // Rejects a sign on its own, ",5" and "5,": digits are required before the separator, and also
    // after it once it is there. This also ensures that the text is not empty when its first
    // character is read below.
    if (number.integerDigits == 0 || (separatorSeen && number.decimals == 0)) {
        return std::nullopt;
    }
    // The sign is already cut off, so "-007" counts as having leading zeros. The single 0 of "0,5"
    // does not.
    number.leadingZero = number.integerDigits > 1 && text.front() == '0';
    return number;
}

// The order decides which fault the user sees when a text has several. A plus is an error in every
// field and comes before all tests that depend on the limits.
ZahlFehler FormatDefinitionZahl::findFault(std::string_view text, char separator) const {
    const std::optional<NumberText> number = scan(text, separator);
    if (!number) {
        return ZahlFehler::UngueltigeZeichen;
    }
    if (number->plus) {
        return ZahlFehler::MitPlus;
    }
    // Digits on both sides of the separator count together, without the sign: 12 before and 4
    // after make 16, which is too many. `checkLimits` therefore parses no more than 15 digits.
    if (number->integerDigits + number->decimals > kMaxDigits) {
        return ZahlFehler::StelligkeitZuLang;
    }
    // All three checks have run when the loop starts, and their order in the list sets the
    // priority. For "-007" in a field that forbids both minus and leading zeros, the sign is
    // reported.
    for (const ZahlFehler fehler : {checkSign(*number), checkDecimals(*number), checkDigits(*number)}) {
        if (fehler != ZahlFehler::Keiner) {
            return fehler;
        }
    }
    return checkLimits(text);
}

ZahlFehler FormatDefinitionZahl::checkSign(const NumberText& number) const {
    if (!number.minus) {
        return ZahlFehler::Keiner;
    }
    // A negative zero is a fault of its own only where zero is allowed. Where it is not, nothing
    // is reported here, and `checkDigits` finds the zero itself.
    if (minusErlaubt_) {
        return number.zero && nullErlaubt_ ? ZahlFehler::NullEnthaeltVorzeichen : ZahlFehler::Keiner;
    }
    // In a money field that allows neither minus nor zero, "-0" is reported as a zero; in other
    // fields without minus, the sign is the fault.
    return number.zero && !nullErlaubt_ && geldBetrag_ ? ZahlFehler::IstNull : ZahlFehler::MitVorzeichen;
}

ZahlFehler FormatDefinitionZahl::checkDecimals(const NumberText& number) const {
    if (nachkommastellen_ == 0 && nachkommastellenBis_ <= 0 && number.decimals > 0) {
        return ZahlFehler::HatDezimalTrenner;
    }
    if (nachkommastellen_ > 0 && number.decimals == 0) {
        return ZahlFehler::OhneDezimalTrenner;
    }
    // Without an upper number the least one is also the greatest, so a field with 2 and no upper
    // number rejects "1,5" and "1,500". If both are open, `most` is -1 and the count is not
    // tested.
    const std::int32_t most = nachkommastellenBis_ == kNoLimit ? nachkommastellen_ : nachkommastellenBis_;
    if (most > 0 && (number.decimals < nachkommastellen_ || number.decimals > most)) {
        return ZahlFehler::FalscheAnzahlNachkommastellen;
    }
    return ZahlFehler::Keiner;
}

ZahlFehler FormatDefinitionZahl::checkDigits(const NumberText& number) const {
    // Leading zeros count as digits here, so "0012" has four. A limit that is open or 0 switches
    // the test off.
    if (maxVorkommastellen_ > 0 && number.integerDigits > maxVorkommastellen_) {
        return ZahlFehler::ZuvieleVorkommastellen;
    }
    if (number.zero && !nullErlaubt_) {
        return ZahlFehler::IstNull;
    }
    return number.leadingZero && !fuehrendeNullenErlaubt_ ? ZahlFehler::FuehrendeNullen : ZahlFehler::Keiner;
}

ZahlFehler FormatDefinitionZahl::checkLimits(std::string_view text) const {
    // An open minimum is -1, which no length falls below, so it needs no test of its own. An open
    // maximum does, because every text is longer than -1.
    if (std::ssize(text) < enforcedLength_.min) {
        return ZahlFehler::ZuKurz;
    }
    if (enforcedLength_.max != kNoLimit && std::ssize(text) > enforcedLength_.max) {
        return ZahlFehler::ZuLang;
    }
    // Both bounds are inclusive: a value equal to the minimum or maximum passes.
    if (minWert_ && RationalNumber(text) < minWert_->value) {
        return ZahlFehler::ZuKlein;
    }
    if (maxWert_ && maxWert_->value < RationalNumber(text)) {
        return ZahlFehler::ZuGross;
    }
    return ZahlFehler::Keiner;
}

// True when exactly one positive number of decimals is admitted, given either by the least number
// alone or by two equal numbers.
bool FormatDefinitionZahl::hasFixedDecimals() const {
    return nachkommastellen_ > 0 && (nachkommastellenBis_ == kNoLimit || nachkommastellenBis_ == nachkommastellen_);
}

std::string FormatDefinitionZahl::getZeros() const {
    return std::string(hasFixedDecimals() ? static_cast<std::size_t>(nachkommastellen_) : 0, '0');
}

RuntimeFormalErrorEnum FormatDefinitionZahl::getErrorId(ZahlFehler fehler) const {
    if (!geldBetrag_) {
        return getPlainErrorId(fehler);
    }
    const ZahlFehlerWording& wording = getWording(fehler);
    // The wording with cents needs exactly two fixed decimals. An amount with none to two decimals
    // gets the wording without cents, although `getFeldtyp` may call it an amount with cents.
    const bool inCents = hasFixedDecimals() && nachkommastellen_ == kCentDecimals;
    return (inCents ? wording.mitCent : wording.ohneCent).select(minusErlaubt_);
}

RuntimeFormalErrorEnum FormatDefinitionZahl::getPlainErrorId(ZahlFehler fehler) const {
    // Starts from the message for whole numbers and replaces it only where it would be wrong for a
    // field with decimals: for too many digits before the separator, and for the claim that the
    // number must be whole.
    const RuntimeFormalErrorEnum forWholeNumbers = getWording(fehler).plain.select(minusErlaubt_);
    if (nachkommastellen_ == 0 && nachkommastellenBis_ <= 0) {
        return forWholeNumbers;
    }
    if (fehler == ZahlFehler::ZuvieleVorkommastellen) {
        return minusErlaubt_ ? RuntimeFormalErrorEnum::ZahlVorkommastellenMitMinus
                             : RuntimeFormalErrorEnum::ZahlVorkommastellen;
    }
    if (forWholeNumbers != RuntimeFormalErrorEnum::ZahlNichtGanzzahlig) {
        return forWholeNumbers;
    }
    if (hasFixedDecimals()) {
        return minusErlaubt_ ? RuntimeFormalErrorEnum::ZahlFesteNachkommastellenMitMinus
                             : RuntimeFormalErrorEnum::ZahlFesteNachkommastellen;
    }
    // Reached without a fixed number of decimals. A range has a message of its own; otherwise only
    // the general one fits, since there is no count to name.
    return nachkommastellenBis_ > 0 ? RuntimeFormalErrorEnum::ZahlVariableNachkommastellen
                                    : RuntimeFormalErrorEnum::KeineZahl;
}

std::string FormatDefinitionZahl::buildErrorText(ZahlFehler fehler, const FormatValidationContext& context) const {
    const char separator = context.darstellung.getDezimalTrenner();
    // Shows a bound in the user's notation: "1000.50" becomes "1000,50" where the separator is a
    // comma. A missing bound gives an empty text.
    const auto present = [separator](const std::optional<Bound>& bound) {
        return bound ? replaceCharByChar(bound->text, '.', separator) : std::string();
    };
    // Too many digits is measured against the general limit of 15, not against the length of the
    // field, so the message must name that number.
    const std::int32_t maxLength = fehler == ZahlFehler::StelligkeitZuLang ? kMaxDigits : enforcedLength_.max;
    const std::string text =
        fillPlaceholders(getFormalErrorText(getErrorId(fehler)),
                         {{"<decimalSeparator>", std::string(1, separator)},
                          {"<decimalSeparatorInvalid>", separator == '.' ? "Kommata" : "Punkte"},
                          {"<zeros>", getZeros()},
                          {"<numberOfDecimalPlaces>", intToStringClassic(nachkommastellen_)},
                          {"<maxNumberOfDecimalPlaces>", intToStringClassic(nachkommastellenBis_)},
                          {"<numberOfDigitsBeforeDecimalPoint>", intToStringClassic(maxVorkommastellen_)},
                          {"<minLength>", intToStringClassic(enforcedLength_.min)},
                          {"<maxLength>", intToStringClassic(maxLength)},
                          {"<minValue>", present(minWert_)},
                          {"<maxValue>", present(maxWert_)}});
    return insertFieldName(text, context.daten, context.identifier);
}

std::optional<std::string> FormatDefinitionZahl::convertIfNeeded(std::string_view text,
                                                                 const DarstellungsInformation& darstellung,
                                                                 Conversion direction,
                                                                 IDefdatenSteuernummer* /*defdaten*/) const {
    const char internal = darstellung.getInternerDezimalTrenner();
    const char presented = darstellung.getDezimalTrenner();
    // No result tells the caller that the text can stay as it is. Otherwise single characters are
    // swapped without testing whether the text is a number, so its length does not change.
    if (internal == presented) {
        return std::nullopt;
    }
    return direction == Conversion::ToPresentation ? replaceCharByChar(text, internal, presented)
                                                   : replaceCharByChar(text, presented, internal);
}

int FormatDefinitionZahl::compare(std::string_view a, std::string_view b) const {
    const RationalNumber left(a);
    const RationalNumber right(b);
    // Gives 1, 0 or -1 and needs only the less-than operator of the numbers.
    return static_cast<int>(right < left) - static_cast<int>(left < right);
}

std::string_view FormatDefinitionZahl::getFeldtyp() const {
    if (!geldBetrag_) {
        return "Zahl";
    }
    return ohneCent_ ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

std::string FormatDefinitionZahl::getEmptyValueText(const DarstellungsInformation& darstellung) const {
    // The braces build a text of two characters, "0" and the separator; parentheses would read '0'
    // as a repeat count. Two fixed decimals give "0,00".
    return hasFixedDecimals() ? std::string{'0', darstellung.getDezimalTrenner()} + getZeros() : "0";
}

boost::any FormatDefinitionZahl::getProperty(std::string_view key) const {
    // Open decimals are stored as -1 but handed out as 0. The value is held as an `int`, and
    // `boost::any_cast` must ask for exactly that type.
    if (key == format_property::kNachkommastellen) {
        return std::max(nachkommastellen_, 0);
    }
    return IFormatDefinition::getProperty(key);
}

}  // namespace vestrarules_54_0
