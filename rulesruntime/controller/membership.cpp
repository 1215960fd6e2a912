// Whether values belong to a set, or equal one another.

#include <algorithm>
#include <memory_resource>
#include <variant>

#include "rulesruntime/formal/format_definition_string.h"
#include "rulesruntime/formal/format_definition_vordefiniert.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "rulesruntime/pruef_parameter.h"
#include "rulesruntime/repetition_not_unique_error_cache.h"
#include "rulesruntime/runtime_controller.h"

namespace vestrarules_54_0 {
namespace {

/// A value in the form in which equal ones compare equal: 7 and 007 as numbers, but not as texts.
using Comparable = std::variant<std::monostate, std::string_view, RationalNumber>;

// Builds the key for comparing. The text form only borrows its characters, so the Comparable must
// not outlive the text it was made from. As numbers, "7" and "007" give equal keys. As texts they
// differ.
Comparable comparable(std::string_view text, bool asNumber) {
    return asNumber ? Comparable(RationalNumber(text)) : Comparable(text);
}

// The first field alone decides for the whole list, so the fields of one list should agree in
// kind. An empty list is compared as text.
bool comparesNumbers(FieldRefs references) {
    return !references.empty() && isNumberField(references.front().getElement());
}

// Converts the wanted text once, but each member anew on every call. Callers that leave out
// asNumber compare texts, so there "7" is not found in a set holding "007".
bool contains(std::span<const QUOString> set, std::string_view text, bool asNumber = false) {
    const Comparable wanted = comparable(text, asNumber);
    return std::ranges::any_of(
        set, [&](const QUOString& member) { return comparable(member.getText(), asNumber) == wanted; });
}

/// The answer for a value that equals no member of the set.
template <class Value>
RuleResult weighMembers(std::span<const Value> set) {
    // A member that does not exist outweighs an undetermined one, so this test has to come first.
    // With the value C, the set {A, undetermined} gives Undetermined, since the open member might
    // yet be C, while {A, B} gives True.
    if (std::ranges::any_of(set, &Value::isNotExistent)) {
        return RuleResult::False;
    }
    return std::ranges::any_of(set, &Value::isUndetermined) ? RuleResult::Undetermined : RuleResult::True;
}

}  // namespace

// An empty field is in no set, not even in one with an empty member, which is why the text is
// tested before the search.
RuleResult RuntimeController::isValueIn(const State& state, const FieldRef& reference,
                                        std::span<const QUOString> set) const {
    const std::string_view text = getValueText(state, reference);
    return trueIf(!text.empty() && contains(set, text));
}

// Not the plain opposite of isValueIn: an empty field gives False in both. Only a value that was
// found nowhere goes on to weighMembers, where open members can still weaken the answer.
RuleResult RuntimeController::isValueNotIn(const State& state, const FieldRef& reference,
                                           std::span<const QUOString> set) const {
    const std::string_view text = getValueText(state, reference);
    return text.empty() || contains(set, text) ? RuleResult::False : weighMembers(set);
}

RuleResult RuntimeController::isValueIn(const State& state, const FieldRef& reference,
                                        std::span<const Number> set) const {
    const std::string_view text = getValueText(state, reference);
    // The field's text becomes a Number before the search, so here the equality of Number decides
    // and not the spelling.
    return trueIf(!text.empty() && std::find(set.begin(), set.end(), Number(text)) != set.end());
}

RuleResult RuntimeController::isValueNotIn(const State& state, const FieldRef& reference,
                                           std::span<const Number> set) const {
    // The empty field needs its own test. isValueIn gives False for it too, and without the test
    // that False would pass for "not found" and go on to weighMembers.
    return getValueText(state, reference).empty() || holds(isValueIn(state, reference, set)) ? RuleResult::False
                                                                                             : weighMembers(set);
}

// One given value outside the set, or one rejected occurrence, settles the answer as False. Empty
// occurrences do no harm by themselves but leave the result open, and that is passed to found at
// the end.
RuleResult RuntimeController::areAllValuesIn(const State& state, FieldRefs references, std::span<const QUOString> set) {
    bool isOpen = false;
    for (const FieldRef& reference : references) {
        std::int64_t given = 0;
        const auto isOutside = [&](const Reading& reading) {
            // A reading that is not given counts as outside only if it was rejected. A merely
            // empty one is passed over without being counted, which the comparison after the walk
            // relies on.
            if (!isGiven(reading)) {
                return reading.occurrence.isRejected;
            }
            ++given;
            return !contains(set, textOf(reading), comparesNumbers(references));
        };
        if (anyOccurrence(state, reference, Walk::Capped, isOutside)) {
            return RuleResult::False;
        }
        // The counter starts anew for each reference, so a gap in one field cannot be covered by
        // another. With 3 combinations of which 2 are given, 2 < 3 marks the result as open. A
        // filtered reference does so whatever the count.
        isOpen = isOpen || reference.isFiltered() || given < reference.getCombinationCount();
    }
    return found(isOpen);
}

RuleResult RuntimeController::isAnyValueIn(const State& state, FieldRefs references, std::span<const QUOString> set) {
    const auto isInside = [&](const Reading& reading) {
        return contains(set, textOf(reading), comparesNumbers(references));
    };
    return firstGivenMatch(state, references, Walk::Existing, isInside);
}

// Asks for at least one value outside the set, so it can hold together with isAnyValueIn: the
// values A and B against the set {A} satisfy both.
RuleResult RuntimeController::isAnyValueNotIn(const State& state, FieldRefs references,
                                              std::span<const QUOString> set) {
    const auto isOutside = [&](const Reading& reading) {
        return !contains(set, textOf(reading), comparesNumbers(references));
    };
    return firstGivenMatch(state, references, Walk::Capped, isOutside);
}

// Reads the set from fields first and then runs the given test on the collected texts. The test
// receives a view of the local vector, so it must not keep the set after it returns.
RuleResult RuntimeController::testAgainstFields(SetTest test, const State& state, FieldRefs references, FieldRefs set) {
    std::vector<QUOString> members;
    std::int64_t covered = 0;
    const auto collect = [&](const Reading& reading) {
        if (isGiven(reading)) {
            members.push_back(stringOf(reading));
        }
        // True ends in False for the whole test, so a single rejected occurrence among the set
        // fields is enough, whatever the other members are.
        return reading.occurrence.isRejected;
    };
    for (const FieldRef& reference : set) {
        if (anyOccurrence(state, reference, Walk::Capped, collect)) {
            return RuleResult::False;
        }
        covered += reference.getCombinationCount();
    }
    const RuleResult result = (this->*test)(state, references, members);
    // Compares the members found with the combinations that the set fields span. If they span 4
    // and 3 are given, a result that holds is lowered to Undetermined, as the missing member could
    // change it. Equal values are not merged in the vector, so duplicates do not look like gaps.
    return holds(result) && std::ssize(members) < covered ? RuleResult::Undetermined : result;
}

RuleResult RuntimeController::areAllValuesIn(const State& state, FieldRefs references, FieldRefs set) {
    // The name is overloaded. The type SetTest picks the overload that takes the set as texts, so
    // this call does not come back here.
    return testAgainstFields(&RuntimeController::areAllValuesIn, state, references, set);
}

RuleResult RuntimeController::isAnyValueIn(const State& state, FieldRefs references, FieldRefs set) {
    return testAgainstFields(&RuntimeController::isAnyValueIn, state, references, set);
}

RuleResult RuntimeController::isAnyValueNotIn(const State& state, FieldRefs references, FieldRefs set) {
    return testAgainstFields(&RuntimeController::isAnyValueNotIn, state, references, set);
}

// The set refuses a key that it already holds, and that refusal is the match. All references share
// one set, so equal values in two different fields count as well as those in two repetitions of
// one field.
RuleResult RuntimeController::areValuesNotUnique(const State& state, FieldRefs references) {
    std::set<Comparable> seen;
    return anyGiven(state, references, Walk::Capped, [&](const Reading& reading) {
        return !seen.insert(comparable(textOf(reading), comparesNumbers(references))).second;
    });
}

// The first call compares all repetitions at once and stores the index vectors of the equal ones.
// Later calls with the same cache only look up their own indices. Indices outside the positions
// and the last slot keep the values they had in the call that filled the cache.
RuleResult RuntimeController::isRepetitionNotUnique(const State& state, FieldRefs references,
                                                    std::span<const std::size_t> positions,
                                                    RepetitionNotUniqueErrorCache& cache, int registryDepth) {
    if (!cache.isComputed()) {
        IndexVector start = state.getIndices();
        IndexVector end = start;
        for (const std::size_t layer : positions) {
            // Positions count slots of the index vector, while getMaxIndex counts one lower:
            // position 2 takes its limit from getMaxIndex(1). A position must be at least 1,
            // because 0 - 1 would wrap around in the unsigned type.
            start[layer] = 1;
            end[layer] = getMaxIndex(layer - 1);
        }
        // The last slot is the row and has its own limit. It is set after the loop, so it wins
        // even if the positions name that slot too.
        start.back() = 1;
        end.back() = getMaxRowIndex();
        cache.fill(findEqualRepetitions({start, end, &store_.getIndexPrefixRegistry(), registryDepth}, references));
    }
    return trueIf(cache.contains(state.getIndices()));
}

// Turns each repetition into a row with one key per reference and remembers the first repetition
// that had the row. A later equal row marks both. The ordered map finds partners without comparing
// every pair.
std::set<IndexVector> RuntimeController::findEqualRepetitions(const IterationDomain& domain, FieldRefs references) {
    using Row = std::pmr::vector<Comparable>;
    // There is a row for each of up to 99,999 partners, and all of them are dropped together.
    std::pmr::monotonic_buffer_resource arena;
    // Declared after the arena and so destroyed before it, which the map needs because its nodes
    // and rows live there.
    std::pmr::map<Row, IndexVector> firstWithRow(&arena);
    std::set<IndexVector> duplicates;
    for (IterationDomainIterator repetitions(domain); repetitions.hasNext(); repetitions.advance()) {
        const State& state = repetitions.current();
        // Uses the same arena as the map, so that moving the row into the map can take over its
        // memory instead of copying the keys.
        Row row(&arena);
        bool anyIsGiven = false;
        bool anyIsRejected = false;
        for (const FieldRef& reference : references) {
            // Only the first occurrence of a reference enters the row, so each reference adds
            // exactly one key and the columns of all rows line up.
            const RtInternalIdentifier identifier = iterate(state, reference, Walk::Whole).firstIdentifier();
            const Reading reading = read(identifier);
            anyIsGiven = anyIsGiven || isGiven(reading);
            anyIsRejected = anyIsRejected || reading.occurrence.isRejected;
            // An empty field gets the valueless key, which equals another empty field but neither
            // a text nor the number 0. Whether to compare as numbers is decided for each field
            // here, not by the first one of the list.
            row.push_back(isGiven(reading) ? comparable(textOf(reading), isNumberField(reading.element))
                                           : Comparable());
        }
        // Without this test, repetitions that are empty throughout would all equal one another and
        // be reported. Rows with a rejected occurrence take no part either.
        if (anyIsGiven && !anyIsRejected) {
            if (const auto [first, isNew] = firstWithRow.try_emplace(std::move(row), state.getIndices()); !isNew) {
                // Inserting both covers the first repetition, which was not yet a duplicate when
                // it was stored. With equal rows at 2, 5 and 7, row 5 adds 2 and 5, row 7 adds 2
                // and 7, and the set keeps each once.
                duplicates.insert({first->second, state.getIndices()});
            }
        }
    }
    return duplicates;
}

// Tests the first reference only; further ones are ignored. A missing category makes the answer
// False even if the value belongs to one of the others.
RuleResult RuntimeController::isValueInCategories(const State& state, FieldRefs references,
                                                  std::span<const QUOString> categories) const {
    if (references.empty() || std::ranges::any_of(categories, &QUOString::isMissing)) {
        return RuleResult::False;
    }
    const QUOString value = getString(state, references.front());
    // The cast gives null both for a field without a format and for one with another kind of
    // format. Either way there are no categories to look in, and the answer is False.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(references.front().getElement().format);
    if (value.isMissing() || format == nullptr) {
        return RuleResult::False;
    }
    std::vector<std::string> names;
    std::ranges::transform(categories, std::back_inserter(names), &QUOString::getText);
    return trueIf(format->getEnumerationCategoryValues(names).contains(value.getText()));
}

// Has three outcomes: no value at all for a field that is not given, else whether the check of the
// named type returned 0, its code for a pass.
std::optional<bool> RuntimeController::passesPredefined(const State& state, const FieldRef& reference,
                                                        std::string_view typeName) const {
    const Reading reading = read(state, reference);
    if (!isGiven(reading)) {
        return std::nullopt;
    }
    const FormatDefinitionVordefiniert format(kNoLimit, kNoLimit, typeName);
    return format.pruefeWert(textOf(reading), parameters_.steuernummerDefinitionen) == 0;
}

RuleResult RuntimeController::isValidPredefined(const State& state, const FieldRef& reference,
                                                std::string_view typeName) const {
    // Comparing with true also handles the missing outcome, which equals neither true nor false.
    // So a field that is not given is neither valid nor invalid.
    return trueIf(passesPredefined(state, reference, typeName) == true);
}

RuleResult RuntimeController::isInvalidPredefined(const State& state, const FieldRef& reference,
                                                  std::string_view typeName) const {
    // Must stay a comparison with false. Negating the optional would ask whether it is empty, and
    // so report fields that are not given and miss the failed ones.
    return trueIf(passesPredefined(state, reference, typeName) == false);
}

}  // namespace vestrarules_54_0
