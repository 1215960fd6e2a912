// Folding the values of many occurrences into one: sums, extremes, first values and counts.

#include "rulesruntime/runtime_controller.h"
#include "rulesruntime/values/combiners.h"

namespace vestrarules_54_0 {
namespace {

// Folds the readings of field references, or a list of values already at hand, into a single
// result. The templates take a member function that turns a reading into a value and a combiner
// that gathers the values; the public methods just choose the pair. References are walked one
// after another, and each tells the combiner about gaps and filters, so that the result knows
// whether it is final. A reading that cannot be used ends the fold at once with a value that does
// not exist. Combiners are passed by value, so each call gathers into its own copy. Plain lists
// carry neither format nor filter.
template <class Combiner, class Value>
Value combineValues(Combiner combiner, std::span<const Value> values) {
    for (const Value& value : values) {
        combiner.add(value, nullptr, false);
    }
    return combiner.getResult(false);
}

}  // namespace

// For a combiner to which it is all one where the empty occurrences stand, so that the walk can leave them out.
template <auto ValueOf, class Combiner>
auto RuntimeController::combineOverFields(const State& state, FieldRefs references, Combiner combiner) {
    // One filtered reference marks the whole result as filtered, however many unfiltered ones
    // stand beside it.
    bool filtered = false;
    for (const FieldRef& reference : references) {
        const IFormatDefinition* format = reference.getElement().format;
        std::int64_t added = 0;
        // The answer handed back to the walk is whether the reading was rejected, not whether it
        // was added.
        const auto add = [&](const Reading& reading) {
            if (isGiven(reading)) {
                combiner.add((this->*ValueOf)(reading), format, true);
                ++added;
            }
            return reading.occurrence.isRejected;
        };
        if (anyOccurrence(state, reference, Walk::Existing, add)) {
            // What has been gathered up to here is dropped: a rejected occurrence makes the total
            // unknowable, even if the other occurrences are in order.
            return combiner.notExistentValue();
        }
        // One empty entry stands for all gaps of the reference. With 5 possible combinations and 3
        // given values, addEmpty is called once, not twice. It comes after the values, which is
        // why this walk does not suit combiners that depend on order.
        if (added < reference.getCombinationCount()) {
            combiner.addEmpty(format);
        }
        filtered = filtered || reference.isFiltered();
    }
    return combiner.getResult(filtered);
}

// For a combiner that minds whether an empty occurrence comes before the first value.
template <auto ValueOf, class Combiner>
auto RuntimeController::combineInOrder(const State& state, FieldRefs references, Combiner combiner) {
    bool filtered = false;
    for (const FieldRef& reference : references) {
        const IFormatDefinition* format = reference.getElement().format;
        const FieldRefIteration range = iterate(state, reference, Walk::Capped);
        // Combinations that the capped walk does not reach are announced as one empty entry before
        // the values. If the reference allows 10 and the range covers 4, the combiner sees an
        // empty entry first and then the 4 readings.
        if (range.combinationCount() < reference.getCombinationCount()) {
            combiner.addEmpty(format);
        }
        for (FieldRefIdentifierIterator identifiers = range.iterator(); identifiers.hasNext();) {
            const RtInternalIdentifier identifier = identifiers.next();
            const Reading reading = read(identifier);
            // The walk does not stop at the first value, so a rejected occurrence further back
            // still takes the result away.
            if (reading.occurrence.isRejected) {
                return combiner.notExistentValue();
            }
            // Empty occurrences are handed over too, as the undetermined value that the reader
            // makes of them, so that the combiner meets them at their own place in the order.
            combiner.add((this->*ValueOf)(reading), format, true);
        }
        filtered = filtered || reference.isFiltered();
    }
    return combiner.getResult(filtered);
}

QUORationalNumber RuntimeController::sumValues(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::numberOf>(state, references, NumberCombiner::SummeCombiner());
}

// Multiplies the occurrences of the first reference with those of the last, pair by pair in
// walking order, and adds up the products. Values 2 and 3 against 4 and 5 give 2 * 4 + 3 * 5 = 23.
// References in between contribute no factor, but they do count towards completeness.
QUORationalNumber RuntimeController::sumOfProducts(const State& state, FieldRefs references) {
    // front() and back() below need at least one reference.
    if (references.empty()) {
        return {};
    }
    const bool incomplete = std::ranges::any_of(references, [&](const FieldRef& reference) {
        return reference.isFiltered()
               || iterate(state, reference, Walk::Capped).combinationCount() < reference.getCombinationCount();
    });
    const FieldRefIteration first = iterate(state, references.front(), Walk::Capped);
    const FieldRefIteration last = iterate(state, references.back(), Walk::Capped);
    Number sum;
    // Both iterators must advance together, since the pairing rests on position alone. The shorter
    // range ends the loop, and what is left of the longer one is not used.
    for (auto left = first.iterator(), right = last.iterator(); left.hasNext() && right.hasNext();) {
        sum = sum + getNumber(left.next()) * getNumber(right.next());
        // Further products could not bring the sum back into existence, so the loop ends here.
        if (sum.isNotExistent()) {
            return Number::notExistentNumber;
        }
    }
    // The missing products may have either sign, so the sum is left open upwards and downwards.
    // The other branch keeps the openness that the addends themselves brought in.
    return incomplete ? Number(sum.getValue(), false, true, true) : sum;
}

QUORationalNumber RuntimeController::maxWert(std::span<const Number> numbers) {
    return combineValues(NumberCombiner::MaxWertCombiner(), numbers);
}

QUORationalNumber RuntimeController::minWert(std::span<const Number> numbers) {
    return combineValues(NumberCombiner::MinWertCombiner(), numbers);
}

QUODate RuntimeController::maxDate(std::span<const QUODate> dates) {
    return combineValues(DateCombiner::MaxValueCombiner(), dates);
}

QUODate RuntimeController::minDate(std::span<const QUODate> dates) {
    return combineValues(DateCombiner::MinValueCombiner(), dates);
}

QUORationalNumber RuntimeController::maxNumberOfFields(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::numberOf>(state, references, NumberCombiner::MaxWertCombiner());
}

QUORationalNumber RuntimeController::minNumberOfFields(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::numberOf>(state, references, NumberCombiner::MinWertCombiner());
}

QUODate RuntimeController::maxDateOfFields(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::dateOf>(state, references, DateCombiner::MaxValueCombiner());
}

QUODate RuntimeController::minDateOfFields(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::dateOf>(state, references, DateCombiner::MinValueCombiner());
}

// Order matters here: an occurrence that is still empty could be filled later and then be the
// first value itself.
QUORationalNumber RuntimeController::getFirstNumber(const State& state, FieldRefs references) {
    return combineInOrder<&RuntimeController::numberOf>(state, references, NumberCombiner::FirstValueCombinerNumber());
}

QUODate RuntimeController::getFirstDate(const State& state, FieldRefs references) {
    return combineInOrder<&RuntimeController::dateOf>(state, references, FirstValueCombinerDate());
}

QUODateRange RuntimeController::getFirstDateRange(const State& state, FieldRefs references) {
    return combineInOrder<&RuntimeController::dateRangeOf>(state, references, FirstValueCombinerDateRange());
}

QUOString RuntimeController::getFirstString(const State& state, FieldRefs references) {
    return combineInOrder<&RuntimeController::stringOf>(state, references, FirstValueCombinerString());
}

QUORationalNumber RuntimeController::countDifferentNumbers(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::numberOf>(state, references,
                                                           NumberOfDifferentValuesCombiner<Number>());
}

QUORationalNumber RuntimeController::countDifferentDates(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::dateOf>(state, references, NumberOfDifferentValuesCombiner<QUODate>());
}

QUORationalNumber RuntimeController::countDifferentStrings(const State& state, FieldRefs references) {
    return combineOverFields<&RuntimeController::stringOf>(state, references,
                                                           NumberOfDifferentValuesCombiner<QUOString>());
}

// The count may be greater while an occurrence is empty, and is open both ways once a filter has had a part in it.
template <class Matches>
QUORationalNumber RuntimeController::countMatching(const State& state, FieldRefs references, Walk walk, bool widen,
                                                   Matches matches) {
    std::int64_t count = 0;
    bool filtered = false;
    bool incomplete = false;
    for (const FieldRef& reference : references) {
        std::int64_t given = 0;
        // Returning true gives up the count. A reading that is merely empty returns false and lets
        // the walk go on; widen is passed through to decide which state it has.
        const auto countOne = [&](const Reading& reading) {
            if (!isGiven(reading)) {
                return stateOf(reading.occurrence, widen) == FieldState::Unresolvable;
            }
            // Counts filled occurrences whether they match or not, because the check for gaps asks
            // what is still empty and not what failed to match.
            ++given;
            if (matches(reading)) {
                ++count;
                // Only a match found through a filter can be lost again. A filtered reference
                // without a match therefore leaves the count open upwards but not downwards.
                filtered = filtered || reference.isFiltered();
            }
            return false;
        };
        if (anyOccurrence(state, reference, walk, countOne)) {
            return Number::notExistentNumber;
        }
        // With 5 combinations and 4 of them given, the fifth might still turn out to match.
        incomplete = incomplete || reference.isFiltered() || given < reference.getCombinationCount();
    }
    // Three matches among unfiltered references with a gap give 3 that may be greater. If one of
    // the three came through a filter, the count may be smaller as well.
    return Number(count, false, filtered || incomplete, filtered);
}

// Every given reading matches, so the count depends on the state of the occurrences alone.
QUORationalNumber RuntimeController::countGiven(const State& state, FieldRefs references) {
    return countMatching(state, references, Walk::Existing, true, [](const Reading&) { return true; });
}

QUORationalNumber RuntimeController::countEqualText(std::string_view text, const State& state, FieldRefs references) {
    return countMatching(state, references, Walk::Capped, false,
                         [&](const Reading& reading) { return textOf(reading) == text; });
}

QUORationalNumber RuntimeController::countEqualNumber(const Number& number, const State& state, FieldRefs references) {
    return countMatching(state, references, Walk::Capped, false,
                         [&](const Reading& reading) { return numberOf(reading) == number; });
}

// Counts combinations of the outer field that have at least one given inner field, not the given
// fields themselves.
QUORationalNumber RuntimeController::countGivenInCollection(
    const State& state, const std::map<FieldRef, std::vector<FieldRef>>& collection) {
    std::int64_t count = 0;
    std::int64_t total = 0;
    for (const auto& [outer, inner] : collection) {
        MultiFieldIteration occurrences(outer, inner, state, *this);
        // Must be read before restrict(), so that it holds the number of combinations of the
        // unrestricted iteration.
        total += occurrences.combinationCount();
        occurrences.restrict(store_);
        // An identifier with an empty name marks the end of the iteration.
        for (auto identifier = occurrences.next(); !identifier.getName().empty(); identifier = occurrences.next()) {
            const FieldState fieldState = getFieldState(identifier, false);
            if (fieldState == FieldState::Unresolvable) {
                return Number::notExistentNumber;
            }
            if (fieldState == FieldState::Given) {
                ++count;
                // Leaves the remaining fields of this combination unread, so that two given fields
                // in it count once. An unresolvable field behind the given one is then not seen
                // either.
                occurrences.skipToNextCombination();
            }
        }
    }
    // With 2 of 3 combinations filled the result is 2 and may be greater; with 3 of 3 it is final.
    return Number(count, false, count < total);
}

}  // namespace vestrarules_54_0
