// Whether fields are given or empty.

#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/pruef_parameter.h"
#include "rulesruntime/runtime_controller.h"

namespace vestrarules_54_0 {

// Answers whether fields are given or empty, by walking the occurrences of each reference and
// testing their state. How far a walk goes is chosen per question. The tests for emptiness never
// give True, only False or Undetermined, and the combined questions are built from the simpler
// ones. The runtime keeps references to the results, store, logger, parameters and meta data it is
// built with, so these must outlive it.
RuntimeController::RuntimeController(IErgebnis& results, RuntimeState& store, ValidationLogger& logger,
                                     const PruefParameter& parameters, const IMetaDataValidierung& meta)
    : results_(results),
      store_(store),
      logger_(logger),
      parameters_(parameters),
      meta_(meta),
      referenceTime_(parameters.bezugszeitpunkt),
      widensToGroups_(!meta.isNichtZ47DV()) {}

// Whole leaves the range as the reference spans it, Capped limits it by the store, and Existing
// also attaches the registry. The cap comes first, so the registry is attached to the range
// already limited.
FieldRefIteration RuntimeController::iterate(const State& state, const FieldRef& reference, Walk walk) {
    FieldRefIteration range(reference, state, *this);
    if (walk != Walk::Whole) {
        range.cap(store_);
    }
    if (walk == Walk::Existing) {
        range.attachRegistryIfLarge(store_);
    }
    return range;
}

// Widening needs both the caller's wish and the setting fixed in the constructor, so passing true
// may still have no effect.
bool RuntimeController::isResolvable(const RtInternalIdentifier& identifier, bool widen) const {
    return isResolvableBySemanticIndex(identifier, store_, widen && widensToGroups_);
}

FieldState RuntimeController::getFieldState(const RtInternalIdentifier& identifier, bool widen) const {
    return stateOf(store_.locate(identifier), widen);
}

RuleResult RuntimeController::isAnyGiven(const State& state, FieldRefs references) {
    return anyGiven(state, references, Walk::Existing, [](const Reading&) { return true; });
}

// Walks the whole range, since one occurrence without a value is enough for False. A filter on any
// reference is passed on to found, as the walk then saw only a selection.
RuleResult RuntimeController::areAllGiven(const State& state, FieldRefs references) {
    bool filtered = false;
    for (const FieldRef& reference : references) {
        if (anyOccurrence(state, reference, Walk::Whole, [&](const Reading& reading) { return !isGiven(reading); })) {
            return RuleResult::False;
        }
        filtered = filtered || reference.isFiltered();
    }
    return found(filtered);
}

// Looks for a counterexample, an occurrence in any state but Empty. If there is none, or no
// reference at all, the answer is Undetermined.
RuleResult RuntimeController::areAllEmpty(const State& state, FieldRefs references) {
    const auto isNotEmpty = [&](const Reading& reading) {
        return stateOf(reading.occurrence, true) != FieldState::Empty;
    };
    for (const FieldRef& reference : references) {
        if (anyOccurrence(state, reference, Walk::Capped, isNotEmpty)) {
            return RuleResult::False;
        }
    }
    return RuleResult::Undetermined;
}

// The mirror image of areAllEmpty: one empty occurrence gives Undetermined, and an empty list
// gives False. It walks the whole range, where areAllEmpty is content with the capped one.
RuleResult RuntimeController::isAnyEmpty(const State& state, FieldRefs references) {
    const auto isEmpty = [&](const Reading& reading) { return stateOf(reading.occurrence, true) == FieldState::Empty; };
    for (const FieldRef& reference : references) {
        if (anyOccurrence(state, reference, Walk::Whole, isEmpty)) {
            return RuleResult::Undetermined;
        }
    }
    return RuleResult::False;
}

RuleResult RuntimeController::isPartlyGiven(const State& state, FieldRefs references) {
    // The result of isAnyEmpty is passed on, so this is never True either.
    return holds(isAnyGiven(state, references)) ? isAnyEmpty(state, references) : RuleResult::False;
}

RuleResult RuntimeController::areSeveralGiven(const State& state, FieldRefs references) {
    int count = 0;
    // The counter lives outside the predicate and so runs on across all references. The first
    // given value makes it 1, which is no match; the second makes it 2 and matches.
    return anyGiven(state, references, Walk::Capped, [&](const Reading&) { return ++count > 1; });
}

// Covers the two ways to miss exactly one: none at all, or more than one. The first branch relies
// on holds accepting Undetermined, the only result besides False that areAllEmpty gives.
RuleResult RuntimeController::isNotExactlyOneGiven(const State& state, FieldRefs references) {
    return holds(areAllEmpty(state, references)) ? RuleResult::Undetermined : areSeveralGiven(state, references);
}

RuleResult RuntimeController::isGivenValue(const QUOValue& value) {
    return trueIf(value.hasValue() && !value.isNotExistent() && !value.isUndetermined());
}

// An undetermined value is neither given nor surely empty: isGivenValue says False for it, this
// one Undetermined. A value that does not exist gives False in both.
RuleResult RuntimeController::isEmptyValue(const QUOValue& value) {
    if (value.hasValue() || value.isNotExistent()) {
        return RuleResult::False;
    }
    return value.isUndetermined() ? RuleResult::Undetermined : RuleResult::True;
}

}  // namespace vestrarules_54_0
