// Which instances of an annex and which rows exist, and how they are numbered.

#include <algorithm>

#include "rulesruntime/runtime_controller.h"

namespace vestrarules_54_0 {
namespace {

/// More data could always overturn these answers.
RuleResult undeterminedIf(bool condition) {
    // True is not among the possible answers, so a rule built on this can at most stay open.
    return condition ? RuleResult::Undetermined : RuleResult::False;
}

bool runsFromOne(const std::set<std::int32_t>& numbers) {
    // The set is sorted and free of duplicates, so with numbers from 1 upwards the largest equals
    // the size only if none is missing: {1, 2, 3} has 3 and 3, {1, 3} has 3 and 2. The test for
    // empty must come first, as rbegin() needs an element.
    return !numbers.empty() && *numbers.rbegin() == std::ssize(numbers);
}

}  // namespace

// Replaces the two placeholders for an instance by a real index, using either the key of the
// current iteration or the one the template of the reference resolves to. Plain numbers, and
// placeholders for which no key is found, come back unchanged.
std::int32_t RuntimeController::resolveInstance(const FormElement& annex, std::int32_t instance, const State& state,
                                                const FieldRef& reference) const {
    if (instance == IndexCode::kEachKey && !state.getSemanticValue().empty()) {
        return store_.lookupTopLevelIndex(annex, state.getSemanticValue());
    }
    if (instance == IndexCode::kSemantic && reference.getTemplate()) {
        if (const SemanticIndexSpec spec = reference.getTemplate()->resolve(state); !spec.isNone()) {
            return store_.lookupTopLevelIndex(annex, store_.keyOf(spec));
        }
    }
    return instance;
}

RuleResult RuntimeController::existsContainer(const FormElement& annex, std::int32_t instance, std::int32_t delivery,
                                              const State& state, const FieldRef& reference) const {
    const auto existsIn = [&](std::int32_t candidate) {
        // With a fixed delivery all others are passed over; kAny lets each delivery of the annex
        // be tried.
        if (delivery != IndexCode::kAny && delivery != candidate) {
            return false;
        }
        // The placeholder is resolved only for a fixed delivery. When all deliveries are searched,
        // the instance is looked up just as it was given.
        const bool asGiven = delivery == IndexCode::kAny;
        // For any instance it is enough that the annex occurs in this delivery at all.
        return instance == IndexCode::kAny
               || store_.hasInstance(annex, candidate,
                                     asGiven ? instance : resolveInstance(annex, instance, state, reference));
    };
    // Walks the deliveries that hold the annex; the projection hands existsIn the key, which is
    // the delivery number. An annex found nowhere gives no match.
    return trueIf(
        std::ranges::any_of(store_.occurrencesOf(annex), existsIn, &RuntimeState::InstanceCounts::value_type::first));
}

RuleResult RuntimeController::notExistsContainer(const FormElement& annex, std::int32_t instance, std::int32_t delivery,
                                                 const State& state, const FieldRef& reference) const {
    if (holds(existsContainer(annex, instance, delivery, state, reference))) {
        return RuleResult::False;
    }
    const IndexVector indices{resolveInstance(annex, instance, state, reference)};
    // Absence is not reported as True: the answer is open if the instance could be resolved and
    // False otherwise.
    return undeterminedIf(isResolvable(RtInternalIdentifier(annex, delivery, indices), true));
}

QUORationalNumber RuntimeController::countOccurrences(const FormElement& annex, std::int32_t delivery) const {
    // Marked as possibly greater, because further data can add instances but not take away those
    // already counted.
    return Number(store_.countOccurrences(annex, delivery), false, true);
}

QUORationalNumber RuntimeController::getDeliveryCount() const {
    return Number(store_.lieferungCount(), false, true);
}

QUORationalNumber RuntimeController::getInstanceNumber(const State& state, const FieldRef& reference) const {
    const RtInternalIdentifier identifier = createIdentifier(reference, state);
    // The index is taken after semantic resolution, so it is the number of the instance and not
    // its placeholder. A field that is not given has none.
    return isGiven(read(identifier)) ? Number(store_.resolveSemanticIdentifier(identifier).getIndices().front())
                                     : Number::notExistentNumber;
}

QUORationalNumber RuntimeController::getLastIndexNumber(const State& state, const FieldRef& reference) const {
    const std::int32_t index = store_.resolveSemanticIdentifier(createIdentifier(reference, state)).getIndices().back();
    // Unlike getInstanceNumber(), this does not ask whether the field is given; only an index that
    // could not be resolved yields no number.
    return index == IndexCode::kUnresolved ? Number::nanNumber : Number(index);
}

// Collects the index at one position, or the last index if no position is named, from the
// occurrences that are given. A named position must exist in the identifiers of all references.
std::optional<std::set<std::int32_t>> RuntimeController::givenIndices(const State& state, FieldRefs references,
                                                                      std::optional<std::size_t> position) {
    std::set<std::int32_t> indices;
    for (const FieldRef& reference : references) {
        const FieldRefIteration range = iterate(state, reference, Walk::Whole);
        for (FieldRefIdentifierIterator identifiers = range.iterator(); identifiers.hasNext();) {
            const RtInternalIdentifier identifier = identifiers.next();
            const FieldState fieldState = getFieldState(identifier, false);
            if (fieldState == FieldState::Unresolvable) {
                // A single unresolvable occurrence makes the whole set unreliable, so no part of
                // it is returned; callers must tell this apart from an empty set.
                return std::nullopt;
            }
            if (fieldState == FieldState::Given) {
                indices.insert(position ? identifier.getIndices()[*position] : identifier.getIndices().back());
            }
        }
    }
    return indices;
}

QUORationalNumber RuntimeController::getHighestGivenIndex(const State& state, FieldRefs references) {
    const auto indices = givenIndices(state, references, std::nullopt);
    if (!indices) {
        return Number::notExistentNumber;
    }
    // Nothing given counts as 0, one below the first index.
    const std::int32_t highest = indices->empty() ? 0 : *indices->rbegin();
    const auto reachesHigher = [&](const FieldRef& reference) {
        const std::int32_t last = reference.getUpperBounds().back();
        // A bound at the current index stands for the last index of the state. With 3 as the
        // highest index, a bound of 5 leaves room for more and a bound of 3 makes the answer
        // final.
        return (last == IndexCode::kCurrent ? state.getLastIndex() : last) > highest;
    };
    return Number(highest, false, std::ranges::any_of(references, reachesHigher));
}

RuleResult RuntimeController::hasDeliveryGaps(const FormElement& annex) const {
    const auto& sources = store_.deliveryMap().getInternalToSource();
    std::set<std::int32_t> numbers;
    for (const auto& [delivery, instanceCount] : store_.occurrencesOf(annex)) {
        // Deliveries without a source number are left out and do not count as gaps.
        if (const auto source = sources.find(delivery); source != sources.end()) {
            numbers.insert(source->second);
        }
    }
    // Source numbers 1 and 3 leave the answer Undetermined, 1 and 2 give False, and so does having
    // no numbers at all.
    return undeterminedIf(!numbers.empty() && !runsFromOne(numbers));
}

RuleResult RuntimeController::hasInstanceGaps(const FormElement& annex, std::int32_t delivery) const {
    // If n instances exist and are numbered without gaps, they are exactly 1 to n. With a count of
    // 3, a missing instance 3 means that some number was skipped. A count of 0 skips the loop and
    // gives False.
    for (std::int32_t instance = store_.countOccurrences(annex, delivery); instance >= 1; --instance) {
        if (!store_.hasInstance(annex, delivery, instance)) {
            return RuleResult::Undetermined;
        }
    }
    return RuleResult::False;
}

RuleResult RuntimeController::areRowsContiguous(const State& state, FieldRefs references) {
    // The row is the second index of the identifiers, so the references need at least two.
    const auto rows = givenIndices(state, references, 1);
    // An unresolvable row or an empty set gives False, as do rows 2 and 3, since they do not begin
    // at 1.
    return undeterminedIf(rows && runsFromOne(*rows));
}

RuleResult RuntimeController::areRowsNotAscending(const State& state, FieldRefs references) {
    if (logger_.isDebugEnabled()) {
        logger_.debug("zeilenNichtAufsteigend");
    }
    const std::int32_t row = state.getIndex(2);
    // The first row has none before it, and a row without any given field cannot be out of order.
    if (row == 1 || !holds(isAnyGiven(state, references))) {
        return RuleResult::False;
    }
    // Same outer indices, one row back, so the fields are looked up in the same instance.
    const State previous({state.getIndex(0), state.getIndex(1), row - 1});
    return undeterminedIf(std::ranges::all_of(references, [&](const FieldRef& reference) {
        // All references must be empty in the previous row. If row 3 is filled and row 2 has
        // nothing, the answer is Undetermined; one given or unresolvable field in row 2 makes it
        // False.
        return getFieldState(iterate(previous, reference, Walk::Whole).firstIdentifier(), true) == FieldState::Empty;
    }));
}

bool RuntimeController::checkUsbIndexFields() {
    // False tells the caller to leave the rule out; the log entry is the only trace of that here.
    if (store_.deliveryMap().hasConflict()) {
        logRuleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

}  // namespace vestrarules_54_0
