// Everything that a rule can ask about the data: presence, values, sums, comparisons, dates and counts.
// One controller serves one validation and only reads its store. The operations are defined in controller/, by topic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/field_ref_iteration.h"
#include "rulesruntime/runtime_state.h"
#include "rulesruntime/validation_logger.h"
#include "rulesruntime/values/comparisons.h"
#include "rulesruntime/values/quo_date.h"
#include "rulesruntime/values/quo_date_range.h"
#include "rulesruntime/values/quo_rational_number.h"
#include "rulesruntime/values/quo_string.h"
#include "rulesruntime/values/rule_result.h"

namespace vestrarules_54_0 {

class IErgebnis;
class RepetitionNotUniqueErrorCache;
struct DatumMitMuster;
template <typename T>
struct StartAndEnd;

/// An occurrence with a formal error is neither given nor empty.
enum class FieldState { Given = 0, Empty = 1, Unresolvable = 2 };

/// Missing data is no error here. An empty field reads as an undetermined value, an unresolvable one as a value that
/// does not exist, and an answer is undetermined where filling in a field could overturn it.
class RuntimeController {
public:
    using Number = QUORationalNumber;
    using State = IterationState;

    RuntimeController(IErgebnis& results, RuntimeState& store, ValidationLogger& logger,
                      const PruefParameter& parameters, const IMetaDataValidierung& meta);
    virtual ~RuntimeController() = default;

    virtual void logRuleNotEvaluated(std::string_view reason) = 0;

    const RuntimeState& getRuntimeState() const { return store_; }
    ValidationLogger& getLogger() const { return logger_; }

    // Presence. With `widen`, a group that holds a rejected occurrence is unresolvable too.

    bool isResolvable(const RtInternalIdentifier& identifier, bool widen) const;
    FieldState getFieldState(const RtInternalIdentifier& identifier, bool widen) const;
    RuleResult isAnyGiven(const State& state, FieldRefs references);
    RuleResult areAllGiven(const State& state, FieldRefs references);
    RuleResult areAllEmpty(const State& state, FieldRefs references);
    RuleResult isAnyEmpty(const State& state, FieldRefs references);
    RuleResult isPartlyGiven(const State& state, FieldRefs references);
    RuleResult areSeveralGiven(const State& state, FieldRefs references);
    RuleResult isNotExactlyOneGiven(const State& state, FieldRefs references);
    static RuleResult isGivenValue(const QUOValue& value);
    static RuleResult isEmptyValue(const QUOValue& value);

    // Annexes and indices. An instance or delivery of `IndexCode::kAny` stands for any.

    RuleResult existsContainer(const FormElement& annex, std::int32_t instance, std::int32_t delivery,
                               const State& state = {}, const FieldRef& reference = {}) const;
    RuleResult notExistsContainer(const FormElement& annex, std::int32_t instance, std::int32_t delivery,
                                  const State& state = {}, const FieldRef& reference = {}) const;
    Number countOccurrences(const FormElement& annex, std::int32_t delivery) const;
    Number getDeliveryCount() const;
    /// The highest index of any stored value at a position, the form instance being position 0; at least 1.
    std::int32_t getMaxIndex(std::size_t position) const { return store_.perLayerMax(position); }
    std::int32_t getMaxRowIndex() const { return store_.maxRowIndex(); }
    std::int32_t getMaxDeliveryIndex() const { return store_.maxIndexAt(0); }
    Number getInstanceNumber(const State& state, const FieldRef& reference) const;
    Number getLastIndexNumber(const State& state, const FieldRef& reference) const;
    Number getHighestGivenIndex(const State& state, FieldRefs references);
    RuleResult hasDeliveryGaps(const FormElement& annex) const;
    RuleResult hasInstanceGaps(const FormElement& annex, std::int32_t delivery) const;
    RuleResult areRowsContiguous(const State& state, FieldRefs references);
    RuleResult areRowsNotAscending(const State& state, FieldRefs references);
    /// False, with a line in the log, if the deliveries cannot be told apart by their index fields.
    bool checkUsbIndexFields();

    // The value of one field.

    /// Empty unless the occurrence is given.
    std::string_view getValueText(const State& state, const FieldRef& reference) const;
    std::string_view getValueText(const RtInternalIdentifier& identifier) const;
    QUOString getString(const State& state, const FieldRef& reference) const {
        return stringOf(read(state, reference));
    }
    QUOString getString(const RtInternalIdentifier& identifier) const { return stringOf(read(identifier)); }
    Number getNumber(const State& state, const FieldRef& reference) const;
    Number getNumber(const RtInternalIdentifier& identifier) const;
    QUODate getDate(const State& state, const FieldRef& reference) const { return dateOf(read(state, reference)); }
    QUODate getDate(const RtInternalIdentifier& identifier) const { return dateOf(read(identifier)); }
    QUODateRange getDateRange(const State& state, const FieldRef& reference) const {
        return dateRangeOf(read(state, reference));
    }
    QUODateRange getDateRange(const RtInternalIdentifier& identifier) const { return dateRangeOf(read(identifier)); }
    Number getLength(const State& state, const FieldRef& reference) const;
    /// The code points [from, to); empty if the text is shorter.
    QUOString substring(const RtInternalIdentifier& identifier, std::size_t from, std::size_t to) const;
    /// 0 unless the substring is all digits.
    Number substringAsNumber(const RtInternalIdentifier& identifier, std::size_t from, std::size_t to) const;
    static QUOString makeString(std::string text) { return QUOString(std::move(text)); }

    // Arithmetic and comparisons.

    static Number absolute(const Number& number) { return number.abs(); }
    static Number round(const Number& number, std::int32_t digits);
    /// Towards plus infinity.
    static Number roundUp(const Number& number, std::int32_t digits);
    /// Towards minus infinity.
    static Number roundDown(const Number& number, std::int32_t digits);
    Number absoluteOfField(const State& state, const FieldRef& reference) const;
    Number roundField(const State& state, const FieldRef& reference, std::int32_t digits) const;
    Number roundUpField(const State& state, const FieldRef& reference, std::int32_t digits) const;
    Number roundDownField(const State& state, const FieldRef& reference, std::int32_t digits) const;
    static RuleResult compareNumber(Vergleichsoperator op, const Number& a, const Number& b) {
        return compareNumbers(op, a, b);
    }
    static RuleResult compareDate(Vergleichsoperator op, const QUODate& a, const QUODate& b);
    static RuleResult compareDateRange(Vergleichsoperator op, const QUODateRange& a, const QUODateRange& b);
    static RuleResult compareString(Vergleichsoperator op, const QUOString& a, const QUOString& b);
    static RuleResult compareStringWithText(Vergleichsoperator op, const QUOString& a, std::string_view text);
    static RuleResult compareTextWithString(Vergleichsoperator op, std::string_view text, const QUOString& a);
    static RuleResult matchesPattern(Vergleichsoperator op, const QUOString& a, std::string_view pattern);

    // Membership. A field without a value is neither in a set nor outside it.

    RuleResult isValueIn(const State& state, const FieldRef& reference, std::span<const QUOString> set) const;
    RuleResult isValueNotIn(const State& state, const FieldRef& reference, std::span<const QUOString> set) const;
    RuleResult isValueIn(const State& state, const FieldRef& reference, std::span<const Number> set) const;
    RuleResult isValueNotIn(const State& state, const FieldRef& reference, std::span<const Number> set) const;
    // These compare as numbers if the first reference is to a number field.
    RuleResult areAllValuesIn(const State& state, FieldRefs references, std::span<const QUOString> set);
    RuleResult isAnyValueIn(const State& state, FieldRefs references, std::span<const QUOString> set);
    RuleResult isAnyValueNotIn(const State& state, FieldRefs references, std::span<const QUOString> set);
    RuleResult areAllValuesIn(const State& state, FieldRefs references, FieldRefs set);
    RuleResult isAnyValueIn(const State& state, FieldRefs references, FieldRefs set);
    RuleResult isAnyValueNotIn(const State& state, FieldRefs references, FieldRefs set);
    RuleResult areValuesNotUnique(const State& state, FieldRefs references);
    /// Whether another repetition on the given layers has the same values in all the referenced fields.
    RuleResult isRepetitionNotUnique(const State& state, FieldRefs references, std::span<const std::size_t> positions,
                                     RepetitionNotUniqueErrorCache& cache, int registryDepth);
    RuleResult isValueInCategories(const State& state, FieldRefs references,
                                   std::span<const QUOString> categories) const;
    RuleResult isValidPredefined(const State& state, const FieldRef& reference, std::string_view typeName) const;
    RuleResult isInvalidPredefined(const State& state, const FieldRef& reference, std::string_view typeName) const;

    // Many values into one. A single unresolvable occurrence makes the result not exist.

    Number sumValues(const State& state, FieldRefs references);
    Number sumOfProducts(const State& state, FieldRefs references);
    static Number maxWert(std::span<const Number> numbers);
    static Number minWert(std::span<const Number> numbers);
    static QUODate maxDate(std::span<const QUODate> dates);
    static QUODate minDate(std::span<const QUODate> dates);
    Number maxNumberOfFields(const State& state, FieldRefs references);
    Number minNumberOfFields(const State& state, FieldRefs references);
    QUODate maxDateOfFields(const State& state, FieldRefs references);
    QUODate minDateOfFields(const State& state, FieldRefs references);
    Number getFirstNumber(const State& state, FieldRefs references);
    QUODate getFirstDate(const State& state, FieldRefs references);
    QUODateRange getFirstDateRange(const State& state, FieldRefs references);
    QUOString getFirstString(const State& state, FieldRefs references);
    Number countDifferentNumbers(const State& state, FieldRefs references);
    Number countDifferentDates(const State& state, FieldRefs references);
    Number countDifferentStrings(const State& state, FieldRefs references);
    Number countGiven(const State& state, FieldRefs references);
    /// Counts the combinations of each outer reference below which one of its inner references is given.
    Number countGivenInCollection(const State& state, const std::map<FieldRef, std::vector<FieldRef>>& collection);
    Number countEqualText(std::string_view text, const State& state, FieldRefs references);
    Number countEqualNumber(const Number& number, const State& state, FieldRefs references);

    // Dates. "Now" is the run's reference time, the same for every rule.

    QUODate getCurrentDate() const { return dateOnly(getCurrentDateTime()); }
    QUODate getCurrentDateTime() const { return QUODate(referenceTime_); }
    /// 1 January of the tax year.
    QUODate getVZStartDate() const;
    static Number getYear(const QUODate& date);
    static Number getQuarter(const QUODate& date);
    static Number getMonth(const QUODate& date);
    static Number getDay(const QUODate& date);
    static Number getHour(const QUODate& date);
    static Number getMinute(const QUODate& date);
    static Number getSecond(const QUODate& date);
    static QUODate dateOnly(const QUODate& date);
    static QUODate timeOnly(const QUODate& date);
    static QUODate dateWithTime(const QUODate& date, const QUODate& time);
    static QUODate addYears(const QUODate& date, const Number& count);
    static QUODate addMonths(const QUODate& date, const Number& count);
    static QUODate addDays(const QUODate& date, const Number& count);
    static QUODate addHours(const QUODate& date, const Number& count);
    static QUODate addMinutes(const QUODate& date, const Number& count);
    static QUODate addSeconds(const QUODate& date, const Number& count);
    static Number differenceInYears(const QUODate& first, const QUODate& second);
    static Number differenceInMonths(const QUODate& first, const QUODate& second);
    static Number differenceInDays(const QUODate& first, const QUODate& second);
    static Number differenceInHours(const QUODate& first, const QUODate& second);
    static Number differenceInMinutes(const QUODate& first, const QUODate& second);
    static Number differenceInSeconds(const QUODate& first, const QUODate& second);
    static QUODate dateFromNumbers(const Number& day, const Number& month, const Number& year);
    static QUODate dateFromNumbersWithCentury(const Number& day, const Number& month, const Number& century,
                                              const Number& yearInCentury);
    static QUODate timeFromNumbers(const Number& hour, const Number& minute, const Number& second);
    QUODate dateFromText(std::string_view text, std::string_view pattern) const;
    /// Open parts of the date are filled in as the start of their period, or else as its end.
    QUODate dateOfFieldWithPattern(const RtInternalIdentifier& identifier, bool asStart,
                                   std::string_view pattern) const;

    // Date ranges.

    QUODate getRangeStart(const RtInternalIdentifier& identifier) const;
    QUODate getRangeEnd(const RtInternalIdentifier& identifier) const;
    /// Throws `std::invalid_argument` for a field that is no date field, as the next does for a text that is no date.
    QUODateRange constructDateRange(const State& state, const FieldRef& start, const FieldRef& end) const;
    static QUODateRange datesAndFormatsToDateRange(const StartAndEnd<DatumMitMuster>& dates, std::int32_t taxYear);
    RuleResult isAnyDateRangeOverlapping(const State& state, FieldRefs references);
    RuleResult overlapsOtherDateRange(const State& state, const FieldRef& first, FieldRefs others);

    // Timing of rule calls, which is logged only in detail.

    ValidationLogger::TimeMark startTimer() const { return logger_.startTimer(); }
    void logElapsedTime(std::string_view name, std::int32_t index, ValidationLogger::TimeMark start) const {
        logger_.logElapsedForIndex(name, index, start);
    }

protected:
    IErgebnis& results() const { return results_; }
    RuntimeState& store() { return store_; }
    const PruefParameter& parameters() const { return parameters_; }
    const IMetaDataValidierung& meta() const { return meta_; }

private:
    /// An occurrence with what it takes to read its value.
    struct Reading {
        const Occurrence& occurrence;
        const FormElement& element;
        std::string_view mapping;
    };

    /// How much of a reference's ranges a walk covers.
    enum class Walk {
        Whole,     ///< Every index.
        Capped,    ///< No index above the highest that the data uses on its layer.
        Existing,  ///< Capped, and in a large range only the index prefixes that the data uses.
    };

    using SetTest = RuleResult (RuntimeController::*)(const State&, FieldRefs, std::span<const QUOString>);

    Reading read(const State& state, const FieldRef& reference) const {
        return {store_.locate(reference, state), reference.getElement(), reference.getMapping()};
    }
    Reading read(const RtInternalIdentifier& identifier) const {
        return {store_.locate(identifier), identifier.getElement(), identifier.getMapping()};
    }
    FieldState stateOf(const Occurrence& occurrence, bool widen = false) const {
        if (occurrence.isRejected || (widen && widensToGroups_ && occurrence.holdsRejected)) {
            return FieldState::Unresolvable;
        }
        return store_.hasValue(occurrence) ? FieldState::Given : FieldState::Empty;
    }
    bool isGiven(const Reading& reading) const { return stateOf(reading.occurrence) == FieldState::Given; }
    /// A filter makes a finding depend on fields that the test does not look at.
    static RuleResult found(bool filtered) { return filtered ? RuleResult::Undetermined : RuleResult::True; }

    std::string_view textOf(const Reading& reading) const;
    QUOString stringOf(const Reading& reading) const;
    Number numberOf(const Reading& reading) const;
    QUODate dateOf(const Reading& reading) const;
    QUODateRange dateRangeOf(const Reading& reading) const;

    FieldRefIteration iterate(const State& state, const FieldRef& reference, Walk walk);
    /// Calls `visit` with the `Reading` of each occurrence until it answers true, and says whether it did.
    /// Only a whole walk is sure to meet the empty occurrences.
    template <class Visit>
    bool anyOccurrence(const State& state, const FieldRef& reference, Walk walk, Visit visit);
    /// The same for the given occurrences of all references; the answer says whether a filter had a part in it.
    template <class Visit>
    RuleResult anyGiven(const State& state, FieldRefs references, Walk walk, Visit visit);
    /// Like `anyGiven`, for a test of each occurrence on its own: only the filter of the match counts.
    template <class Matches>
    RuleResult firstGivenMatch(const State& state, FieldRefs references, Walk walk, Matches matches);

    template <auto ValueOf, class Combiner>
    auto combineOverFields(const State& state, FieldRefs references, Combiner combiner);
    template <auto ValueOf, class Combiner>
    auto combineInOrder(const State& state, FieldRefs references, Combiner combiner);
    template <class Matches>
    Number countMatching(const State& state, FieldRefs references, Walk walk, bool widen, Matches matches);
    /// The last or another index of every given occurrence; nothing if one is unresolvable.
    std::optional<std::set<std::int32_t>> givenIndices(const State& state, FieldRefs references,
                                                       std::optional<std::size_t> position);
    RuleResult testAgainstFields(SetTest test, const State& state, FieldRefs references, FieldRefs set);
    std::set<IndexVector> findEqualRepetitions(const IterationDomain& domain, FieldRefs references);
    std::int32_t resolveInstance(const FormElement& annex, std::int32_t instance, const State& state,
                                 const FieldRef& reference) const;
    std::optional<bool> passesPredefined(const State& state, const FieldRef& reference,
                                         std::string_view typeName) const;

    IErgebnis& results_;
    RuntimeState& store_;
    ValidationLogger& logger_;
    const PruefParameter& parameters_;
    const IMetaDataValidierung& meta_;
    boost::posix_time::ptime referenceTime_;
    bool widensToGroups_;
};

template <class Visit>
bool RuntimeController::anyOccurrence(const State& state, const FieldRef& reference, Walk walk, Visit visit) {
    const auto visitOccurrence = [&](const Occurrence& occurrence) {
        return visit(Reading{occurrence, reference.getElement(), reference.getMapping()});
    };
    if (!reference.isRepeatable()) {
        return visitOccurrence(store_.locate(reference, state));
    }
    if (reference.getRowLayer() != 0 && walk != Walk::Whole) {
        return store_.anyStoredRow(reference, state, visitOccurrence);
    }
    const FieldRefIteration range = iterate(state, reference, walk);
    for (FieldRefIdentifierIterator identifiers = range.iterator(); identifiers.hasNext();) {
        if (visitOccurrence(store_.locate(identifiers.next()))) {
            return true;
        }
    }
    return false;
}

template <class Visit>
RuleResult RuntimeController::anyGiven(const State& state, FieldRefs references, Walk walk, Visit visit) {
    bool filtered = false;
    for (const FieldRef& reference : references) {
        const auto visitGiven = [&](const Reading& reading) {
            if (!isGiven(reading)) {
                return false;
            }
            filtered = filtered || reference.isFiltered();
            return visit(reading);
        };
        if (anyOccurrence(state, reference, walk, visitGiven)) {
            return found(filtered);
        }
    }
    return RuleResult::False;
}

template <class Matches>
RuleResult RuntimeController::firstGivenMatch(const State& state, FieldRefs references, Walk walk, Matches matches) {
    for (const FieldRef& reference : references) {
        if (const RuleResult result = anyGiven(state, {&reference, 1}, walk, matches); holds(result)) {
            return result;
        }
    }
    return RuleResult::False;
}

}  // namespace vestrarules_54_0
