// Reading one field as a text or a number, and comparing values.

#include "rulesruntime/pattern_matcher.h"
#include "rulesruntime/runtime_controller.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

// Reads a field in steps: an occurrence is located, its text taken from the store, and the text
// turned into a string or number that also carries whether it is undetermined or does not exist.
// Lengths, parts and rounded values are derived from these and mostly pass the two marks on.
// Comparisons then weigh the marks: a value that does not exist makes them False, while an
// undetermined one leaves a fitting date comparison Undetermined but makes a string comparison
// False.
RuleResult weigh(bool comparison, const QUOValue& a, const QUOValue& b) {
    if (!comparison || a.isNotExistent() || b.isNotExistent()) {
        return RuleResult::False;
    }
    return a.isUndetermined() || b.isUndetermined() ? RuleResult::Undetermined : RuleResult::True;
}

// For strings both marks count alike, unlike for dates, where an undetermined side can still lead
// to Undetermined.
bool isFlagged(const QUOString& text) {
    return text.isUndetermined() || text.isNotExistent();
}

}  // namespace

// Rejected occurrences and empty fields both come out as an empty text. A caller that must tell
// them apart needs stringOf or the occurrence itself. The view is not a copy.
std::string_view RuntimeController::textOf(const Reading& reading) const {
    return reading.occurrence.isRejected ? std::string_view()
                                         : store_.getText(reading.occurrence, reading.element, reading.mapping);
}

// Keeps apart what textOf merges: rejected becomes not existent, and empty becomes undetermined. A
// text that is there is copied, so the result does not depend on the store.
QUOString RuntimeController::stringOf(const Reading& reading) const {
    if (reading.occurrence.isRejected) {
        return QUOString::notExistentString;
    }
    const std::string_view text = textOf(reading);
    return text.empty() ? QUOString::undeterminedString : QUOString(std::string(text));
}

QUORationalNumber RuntimeController::numberOf(const Reading& reading) const {
    const Occurrence& occurrence = reading.occurrence;
    // The short cuts apply only without a mapping, because a mapped field has a text other than
    // the stored one, and the stored number would not match it.
    if (!occurrence.isRejected && reading.mapping.empty()) {
        if (!occurrence.holdsValue) {
            return Number::emptyField(reading.element.format);
        }
        // Uses the number already parsed for the entry and so saves reading the text again.
        // Without an entry, or if it holds something other than a Decimal, the text is converted
        // below.
        if (const auto* parsed =
                occurrence.entry != nullptr ? std::get_if<Decimal>(&occurrence.entry->parsed()) : nullptr) {
            return Number(RationalNumber(*parsed));
        }
    }
    return {stringOf(reading), reading.element.format};
}

std::string_view RuntimeController::getValueText(const State& state, const FieldRef& reference) const {
    return textOf(read(state, reference));
}

std::string_view RuntimeController::getValueText(const RtInternalIdentifier& identifier) const {
    return textOf(read(identifier));
}

QUORationalNumber RuntimeController::getNumber(const State& state, const FieldRef& reference) const {
    return numberOf(read(state, reference));
}

QUORationalNumber RuntimeController::getNumber(const RtInternalIdentifier& identifier) const {
    return numberOf(read(identifier));
}

QUORationalNumber RuntimeController::getLength(const State& state, const FieldRef& reference) const {
    const QUOString text = getString(state, reference);
    // Counts characters, not bytes: "Müll" has length 4, though it takes 5 bytes in UTF-8. The
    // marks are passed to Number with not existent first, while QUOString gets them the other way
    // round in substring; mixing up the order would still compile.
    return Number(utf8Length(text.getText()), text.isNotExistent(), text.isUndetermined());
}

// Takes the characters from position from up to but not including to, counted from 0: 1 and 3 turn
// "12345" into "23". A text shorter than to, such as "12", gives an empty part and not a shortened
// one. from must not exceed to, as the unsigned difference would wrap around.
QUOString RuntimeController::substring(const RtInternalIdentifier& identifier, std::size_t from, std::size_t to) const {
    const QUOString text = getString(identifier);
    const bool isLongEnough = std::cmp_greater_equal(utf8Length(text.getText()), to);
    return QUOString(isLongEnough ? utf8Substring(text.getText(), from, to - from) : "", text.isUndetermined(),
                     text.isNotExistent());
}

QUORationalNumber RuntimeController::substringAsNumber(const RtInternalIdentifier& identifier, std::size_t from,
                                                       std::size_t to) const {
    const QUOString part = substring(identifier, from, to);
    // Only plain digits count as a number; a sign, a blank or a letter leads to the default value
    // instead. An empty part passes this test too.
    const bool isNumber = trimLeftSet(part.getText(), "0123456789").empty();
    return Number(isNumber ? RationalNumber(part.getText()) : RationalNumber(), part.isNotExistent(),
                  part.isUndetermined());
}

// Halves move away from zero: with 0 digits, 2.5 becomes 3 and -2.5 becomes -3.
QUORationalNumber RuntimeController::round(const Number& number, std::int32_t digits) {
    return number.roundTo(digits, Rounding::HalfAwayFromZero);
}

// Up means towards the greater number, not away from zero: with 0 digits, -2.5 becomes -2.
QUORationalNumber RuntimeController::roundUp(const Number& number, std::int32_t digits) {
    return number.roundTo(digits, Rounding::Ceiling);
}

// Down means towards the smaller number: with 0 digits, -2.5 becomes -3.
QUORationalNumber RuntimeController::roundDown(const Number& number, std::int32_t digits) {
    return number.roundTo(digits, Rounding::Floor);
}

QUORationalNumber RuntimeController::absoluteOfField(const State& state, const FieldRef& reference) const {
    return absolute(getNumber(state, reference));
}

QUORationalNumber RuntimeController::roundField(const State& state, const FieldRef& reference,
                                                std::int32_t digits) const {
    return round(getNumber(state, reference), digits);
}

QUORationalNumber RuntimeController::roundUpField(const State& state, const FieldRef& reference,
                                                  std::int32_t digits) const {
    return roundUp(getNumber(state, reference), digits);
}

QUORationalNumber RuntimeController::roundDownField(const State& state, const FieldRef& reference,
                                                    std::int32_t digits) const {
    return roundDown(getNumber(state, reference), digits);
}

RuleResult RuntimeController::compareDate(Vergleichsoperator op, const QUODate& a, const QUODate& b) {
    // The values are compared before the marks are looked at, so an undetermined date gives
    // Undetermined only if the comparison comes out true, else False.
    return weigh(compareDates(op, a.getValue(), b.getValue()), a, b);
}

RuleResult RuntimeController::compareDateRange(Vergleichsoperator op, const QUODateRange& a, const QUODateRange& b) {
    return weigh(compareDateRanges(op, a, b), a, b);
}

// Checks the mark of b here and leaves that of a to compareStringWithText. A marked side gives
// False for every operator, so even a test for inequality does not hold against a missing text.
RuleResult RuntimeController::compareString(Vergleichsoperator op, const QUOString& a, const QUOString& b) {
    return isFlagged(b) ? RuleResult::False : compareStringWithText(op, a, b.getText());
}

RuleResult RuntimeController::compareStringWithText(Vergleichsoperator op, const QUOString& a, std::string_view text) {
    return trueIf(!isFlagged(a) && compareStrings(op, a.getText(), text));
}

RuleResult RuntimeController::compareTextWithString(Vergleichsoperator op, std::string_view text, const QUOString& a) {
    return compareStringWithText(op, a, text);
}

RuleResult RuntimeController::matchesPattern(Vergleichsoperator op, const QUOString& a, std::string_view pattern) {
    // The inequality flips the match for DoesNotMatch and leaves it alone for any other operator:
    // no match with DoesNotMatch is false != true, hence True. A text without a value gives False
    // for both, so the two operators are not opposites there.
    return trueIf(a.hasValue()
                  && getCachedPattern(pattern).matches(a.getText()) != (op == Vergleichsoperator::DoesNotMatch));
}

}  // namespace vestrarules_54_0
