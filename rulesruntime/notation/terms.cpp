/*
 * Builds the terms that rules are written in. A term function only packs its operands into a
 * formula; binding the formula resolves fields and groups against the metadata and yields an
 * evaluator, which computes the value from the controller and the iteration state. Operands are
 * bound while the outer term is bound, so a whole tree is resolved before any data is read.
 * Presence tests also derive an anchor, the form element below which a value must exist for them
 * to hold, and `&&` and `||` combine the anchors of their operands.
 */
#include "rulesruntime/notation/terms.h"

#include <array>
#include <string>

#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/notation/binder.h"

namespace vestrarules_54_0::notation {
namespace {

using Controller = MainValidatorController;
using State = IterationState;
using enum Vergleichsoperator;

// Decimal places kept when rounding: up, 1.231 becomes 1.24; down, it becomes 1.23.
constexpr std::int32_t kCentDigits = 2;

/// A term that puts a question about a reference or a list of them to the controller.
template <class Value, class Subject, class Ask>
Term<Value> ask(Subject subject, Ask question) {
    // The outer lambda is not mutable, so binding leaves the subject unchanged and one term can be
    // bound repeatedly. The inner lambda keeps what the binder returned, so evaluation does not
    // resolve the reference again.
    return makeTerm<Value>([subject = std::move(subject), question](Binder& bind) {
        return [bound = bind(subject), question](Controller& controller, const State& state) {
            return question(controller, state, bound);
        };
    });
}

/// A term that needs no reference.
template <class Value, class Evaluate>
Term<Value> evaluate(Evaluate function) {
    // Binding has nothing to resolve and hands out a copy of the function itself.
    return makeTerm<Value>([function = std::move(function)](Binder&) { return function; });
}

template <class Value, class Operand, class Operation>
Term<Value> compute(Term<Operand> operand, Operation operation) {
    return makeTerm<Value>([operand = std::move(operand), operation](Binder& bind) {
        return [value = bind(operand), operation](Controller& controller, const State& state) {
            return operation(value(controller, state));
        };
    });
}

/// The right operand is evaluated first, so that of two failures it is the one reported.
template <class Value, class Operand, class Operation>
Term<Value> compute(Term<Operand> a, Term<Operand> b, Operation operation) {
    return makeTerm<Value>([a = std::move(a), b = std::move(b), operation](Binder& bind) {
        return [left = bind(a), right = bind(b), operation](Controller& controller, const State& state) {
            // The named local fixes the order. As two arguments of one call, the operands would be
            // evaluated in an order that C++ leaves open.
            const Operand second = right(controller, state);
            return operation(left(controller, state), second);
        };
    });
}

/// The innermost element that both are or lie in; null if there is none, or if either is null.
const FormElement* commonAnchor(const FormElement* a, const FormElement* b) {
    // The deeper element climbs, and on equal depth `b` does. For two siblings `b` moves to the
    // parent first, then `a`, now the deeper one, moves to the same parent and the loop ends.
    while (a != b && a != nullptr && b != nullptr) {
        const FormElement*& deeper = a->layerCount() > b->layerCount() ? a : b;
        deeper = deeper->parent;
    }
    // If one side ran out of parents or was null from the start, the two differ and the result is
    // null.
    return a == b ? a : nullptr;
}

// Depth alone decides: the element with more layers wins, `a` wins a tie, and a null gives way to
// the other side. Only two nulls give null.
const FormElement* narrowerAnchor(const FormElement* a, const FormElement* b) {
    return a == nullptr || (b != nullptr && b->layerCount() > a->layerCount()) ? b : a;
}

/// What a presence test cannot hold without.
enum class Needs { Nothing, AValue };

template <RuleResult (RuntimeController::*Test)(const State&, FieldRefs)>
Condition presence(Fields fields, Needs needs) {
    return makeTerm<bool>([fields = std::move(fields), needs](Binder& bind) {
        std::vector<FieldRef> references = bind(fields);
        // Starting from null switches the anchor off for good, because `commonAnchor` returns null
        // as soon as one side is null. That covers an empty list and tests that can hold without
        // any value.
        const FormElement* anchor =
            needs == Needs::AValue && !references.empty() ? &references[0].getElement() : nullptr;
        // The first round compares the first element with itself and changes nothing. A single
        // filtered reference clears the anchor, and later references cannot bring it back.
        for (const FieldRef& reference : references) {
            // All of no rows are given.
            anchor = reference.isFiltered() ? nullptr : commonAnchor(anchor, &reference.getElement());
        }
        // This empties the local list, so the anchor has to be computed before it.
        auto test = [references = std::move(references)](Controller& controller, const State& state) {
            return holds((controller.*Test)(state, references));
        };
        return Evaluator<bool>{std::move(test), anchor};
    });
}

/// `Decisive` is the outcome of the first condition that makes the second needless.
template <bool Decisive, auto CombineAnchors>
Condition chain(Condition a, Condition b) {
    return makeTerm<bool>([a = std::move(a), b = std::move(b)](Binder& bind) {
        Evaluator<bool> first = bind(a);
        Evaluator<bool> second = bind(b);
        // Only the two functions are needed at evaluation; the anchors are used up while binding.
        auto test = [first = std::move(first.function), second = std::move(second.function)](Controller& controller,
                                                                                             const State& state) {
            // For `&&`, `Decisive` is false: a false first condition ends the test, and after a
            // true one the second gives the result. For `||` it is the other way round.
            return first(controller, state) == Decisive ? Decisive : second(controller, state);
        };
        // Both sides of `&&` must hold, so the deeper demand applies. With `||` either side may be
        // the one that holds, so only what both demand can be demanded, and a side without an
        // anchor leaves none.
        return Evaluator<bool>{std::move(test), CombineAnchors(first.anchor, second.anchor)};
    });
}

template <RuleResult (RuntimeController::*Test)(const State&, const FieldRef&, std::span<const QUOString>) const>
Condition membership(Reference field, std::initializer_list<std::string_view> values) {
    // The values are copied now because the array behind an initializer list is gone once the
    // caller's expression ends, long before the term is evaluated.
    std::vector<QUOString> set;
    for (const std::string_view value : values) {
        set.emplace_back(std::string(value));
    }
    return ask<bool>(std::move(field), [set](Controller& controller, const State& state, const FieldRef& reference) {
        return holds((controller.*Test)(state, reference, set));
    });
}

template <auto Test>
Condition existence(std::string_view annex) {
    return ask<bool>(group(annex), [](Controller& controller, const State& state, const FieldRef& reference) {
        const std::int32_t index = reference.getRange(0).from;
        // A reference to the current instance takes its index from the iteration: with index 3 on
        // layer 1, instance 3 is tested. An explicit index is used as it stands.
        const std::int32_t instance = index == IndexCode::kCurrent ? state.getIndex(1) : index;
        return holds((controller.*Test)(reference.getElement(), instance, IndexCode::kNone, state, reference));
    });
}

Number constant(QUORationalNumber value) {
    return evaluate<QUORationalNumber>([value = std::move(value)](Controller&, const State&) { return value; });
}

// Keeps the view, not the characters, so the text must outlive the term and its evaluators, as a
// string literal does.
Text constant(std::string_view literal) {
    return evaluate<std::string_view>([literal](Controller&, const State&) { return literal; });
}

Condition compare(Vergleichsoperator op, Number a, Number b) {
    return compute<bool>(std::move(a), std::move(b), [op](const auto& left, const auto& right) {
        return holds(RuntimeController::compareNumber(op, left, right));
    });
}

Condition compare(Vergleichsoperator op, Date a, Date b) {
    return compute<bool>(std::move(a), std::move(b), [op](const auto& left, const auto& right) {
        return holds(RuntimeController::compareDate(op, left, right));
    });
}

Condition compare(Vergleichsoperator op, Text a, Text b) {
    return compute<bool>(std::move(a), std::move(b),
                         [op](auto left, auto right) { return compareStrings(op, left, right); });
}

}  // namespace

Reference allRows(FieldKey field) {
    Reference reference(field);
    reference.rows = Reference::Rows::All;
    return reference;
}

// The condition is stored as an unbound term and is not evaluated here.
Reference rowsWhere(FieldKey field, Condition condition) {
    Reference reference = allRows(field);
    reference.rowFilter = std::move(condition);
    return reference;
}

Reference firstRow(FieldKey field) {
    Reference reference(field);
    reference.rows = Reference::Rows::First;
    return reference;
}

Reference group(std::string_view path) {
    return Reference(path);
}

Reference mapped(FieldKey field, std::string_view category) {
    Reference reference(field);
    reference.mapping = category;
    return reference;
}

// The constructor passes the number of its members, which is only a first estimate: a key and a
// list of three reserve 2 but add 4.
void Fields::reserve(std::size_t count) {
    references_.reserve(count);
}

void Fields::add(const Reference& reference) {
    references_.push_back(reference);
}

// Each key converts implicitly to a reference to the current row.
void Fields::add(std::span<const FieldKey> keys) {
    references_.insert(references_.end(), keys.begin(), keys.end());
}

// `more` must be a different list, since a vector may not insert a range of its own elements.
void Fields::add(const Fields& more) {
    references_.insert(references_.end(), more.references_.begin(), more.references_.end());
}

// Only `b` is checked for being unset, so an optional gate belongs on the right.
Condition operator&&(Condition a, Condition b) {
    return b ? chain<false, narrowerAnchor>(std::move(a), std::move(b)) : a;
}

// Both conditions must be set; there is no shortcut for an unset one as in `&&`.
Condition operator||(Condition a, Condition b) {
    return chain<true, commonAnchor>(std::move(a), std::move(b));
}

// One given field is enough, but that field lies below the element common to all, so a value must
// exist there. For a single unfiltered field the anchor is the field itself.
Condition isAnyGiven(Fields fields) {
    return presence<&RuntimeController::isAnyGiven>(std::move(fields), Needs::AValue);
}

Condition areAllGiven(Fields fields) {
    return presence<&RuntimeController::areAllGiven>(std::move(fields), Needs::AValue);
}

// Emptiness can hold where nothing is stored at all, so this test must not name an anchor.
Condition areAllEmpty(Fields fields) {
    return presence<&RuntimeController::areAllEmpty>(std::move(fields), Needs::Nothing);
}

Condition isAnyEmpty(Fields fields) {
    return presence<&RuntimeController::isAnyEmpty>(std::move(fields), Needs::Nothing);
}

// At least one field must be given, which is why an anchor is allowed although others are empty.
Condition isPartlyGiven(Fields fields) {
    return presence<&RuntimeController::isPartlyGiven>(std::move(fields), Needs::AValue);
}

Condition isValueIn(Reference field, std::initializer_list<std::string_view> values) {
    return membership<&RuntimeController::isValueIn>(std::move(field), values);
}

Condition isValueNotIn(Reference field, std::initializer_list<std::string_view> values) {
    return membership<&RuntimeController::isValueNotIn>(std::move(field), values);
}

Condition isNotUnique(FieldKey field) {
    return ask<bool>(Reference(field), [](Controller& controller, const State& state, const FieldRef& reference) {
        // The group around the field lies one layer above it: layer 2 for a field with 3 layers.
        const std::size_t groupLayer = reference.getElement().layerCount() - 1;
        // The cache belongs to the controller and outlives this call, so it can carry values from
        // one instance to the next. The reset must come before the first instance is tested.
        RepetitionNotUniqueErrorCache& cache = controller.getUniquenessCache();
        // A walk always visits the first instance, and with it begins a new set of instances to compare.
        if (state.getIndex(groupLayer) == 1) {
            cache.reset();
        }
        // The single reference and layer are passed as spans of length one.
        return holds(controller.isRepetitionNotUnique(state, {&reference, 1}, {&groupLayer, 1}, cache,
                                                      IndexPrefixRegistry::kNoOpenLayer));
    });
}

Condition exists(std::string_view annex) {
    return existence<&RuntimeController::existsContainer>(annex);
}

// Asks the controller a question of its own instead of negating `exists`.
Condition isAbsent(std::string_view annex) {
    return existence<&RuntimeController::notExistsContainer>(annex);
}

Condition applicationConfirms(std::string_view condition, FieldKey field) {
    return ask<bool>(
        Reference(field), [condition](Controller& controller, const State& state, const FieldRef& reference) {
            // The identifier is built from the state at each evaluation, so the question concerns
            // the occurrence reached.
            return holds(controller.evaluateApplikationsbedingung(condition, createIdentifier(reference, state)));
        });
}

// A raw literal operator receives the digits as written in the source, so 0.19 never passes
// through a binary floating-point number. Digit separators arrive too and must go: 1'000_n becomes
// 1000.
Number operator""_n(const char* digits) {
    std::string plain(digits);
    std::erase(plain, '\'');
    return constant(QUORationalNumber(std::string_view(plain)));
}

Number number(Reference field) {
    return ask<QUORationalNumber>(std::move(field),
                                  [](Controller& controller, const State& state, const FieldRef& reference) {
                                      return controller.getNumber(state, reference);
                                  });
}

Number sum(Fields fields) {
    return ask<QUORationalNumber>(std::move(fields),
                                  [](Controller& controller, const State& state, FieldRefs references) {
                                      return controller.sumValues(state, references);
                                  });
}

Number leadingDigits(FieldKey field, std::size_t count) {
    return ask<QUORationalNumber>(Reference(field),
                                  [count](Controller& controller, const State& state, const FieldRef& reference) {
                                      // Takes `count` characters from position 0: with a count of
                                      // 2, the text 4711 gives 47.
                                      return controller.substringAsNumber(createIdentifier(reference, state), 0, count);
                                  });
}

Number instanceCount(std::string_view annex) {
    return makeTerm<QUORationalNumber>([annex](Binder& bind) {
        // The path is looked up once, while binding. The evaluator refers to the element without
        // copying it, so the element must outlive it. The state is ignored, so the count does not
        // depend on the instance reached.
        return [&element = bind.meta().getElement(annex)](Controller& controller, const State&) {
            return controller.countOccurrences(element, IndexCode::kNone);
        };
    });
}

Number taxYear() {
    // The year is known only from the metadata, so a constant is made and bound here; evaluation
    // merely returns it.
    return makeTerm<QUORationalNumber>(
        [](Binder& bind) { return bind(constant(QUORationalNumber(std::string_view(bind.meta().getVZ())))); });
}

Number operator+(Number a, Number b) {
    return compute<QUORationalNumber>(std::move(a), std::move(b), std::plus());
}

// Operands keep their sides although the right one is evaluated first: 10_n - 4_n is 6.
Number operator-(Number a, Number b) {
    return compute<QUORationalNumber>(std::move(a), std::move(b), std::minus());
}

Number operator*(Number a, Number b) {
    return compute<QUORationalNumber>(std::move(a), std::move(b), std::multiplies());
}

Number operator/(Number a, Number b) {
    return compute<QUORationalNumber>(std::move(a), std::move(b), std::divides());
}

Number max(Number a, Number b) {
    return compute<QUORationalNumber>(std::move(a), std::move(b), [](const auto& left, const auto& right) {
        return RuntimeController::maxWert(std::array{left, right});
    });
}

Number min(Number a, Number b) {
    return compute<QUORationalNumber>(std::move(a), std::move(b), [](const auto& left, const auto& right) {
        return RuntimeController::minWert(std::array{left, right});
    });
}

Number roundUpToCents(Number amount) {
    return compute<QUORationalNumber>(std::move(amount),
                                      [](const auto& value) { return RuntimeController::roundUp(value, kCentDigits); });
}

Number roundDownToCents(Number amount) {
    // Negative amounts move away from zero here: -1.231 becomes -1.24, whereas rounding up gives
    // -1.23.
    return compute<QUORationalNumber>(
        std::move(amount), [](const auto& value) { return RuntimeController::roundDown(value, kCentDigits); });
}

Condition operator==(Number a, Number b) {
    return compare(Equal, std::move(a), std::move(b));
}

// Not a negated `==`: for a rejected field neither of the two holds.
Condition operator!=(Number a, Number b) {
    return compare(NotEqual, std::move(a), std::move(b));
}

Condition operator<(Number a, Number b) {
    return compare(Less, std::move(a), std::move(b));
}

Condition operator<=(Number a, Number b) {
    return compare(LessOrEqual, std::move(a), std::move(b));
}

Condition operator>(Number a, Number b) {
    return compare(Greater, std::move(a), std::move(b));
}

Condition operator>=(Number a, Number b) {
    return compare(GreaterOrEqual, std::move(a), std::move(b));
}

Text text(Reference field) {
    return ask<std::string_view>(std::move(field),
                                 [](Controller& controller, const State& state, const FieldRef& reference) {
                                     return controller.getValueText(state, reference);
                                 });
}

Condition operator==(Text a, Text b) {
    return compare(Equal, std::move(a), std::move(b));
}

Condition operator!=(Text a, Text b) {
    return compare(NotEqual, std::move(a), std::move(b));
}

Condition operator==(Text a, std::string_view literal) {
    return compare(Equal, std::move(a), constant(literal));
}

Condition operator!=(Text a, std::string_view literal) {
    return compare(NotEqual, std::move(a), constant(literal));
}

Date date(Reference field) {
    return ask<QUODate>(std::move(field), [](Controller& controller, const State& state, const FieldRef& reference) {
        return controller.getDate(state, reference);
    });
}

Date today() {
    // Read from the controller at each evaluation, so a shared term carries no date of its own.
    return evaluate<QUODate>([](Controller& controller, const State&) { return controller.getCurrentDate(); });
}

Date startOfTaxYear() {
    return evaluate<QUODate>([](Controller& controller, const State&) { return controller.getVZStartDate(); });
}

Number year(Date of) {
    // The function is called with the date alone and no controller, so it must be a static member.
    return compute<QUORationalNumber>(std::move(of), &RuntimeController::getYear);
}

Number month(Date of) {
    return compute<QUORationalNumber>(std::move(of), &RuntimeController::getMonth);
}

Number day(Date of) {
    return compute<QUORationalNumber>(std::move(of), &RuntimeController::getDay);
}

Condition operator<(Date a, Date b) {
    return compare(Less, std::move(a), std::move(b));
}

Condition operator>(Date a, Date b) {
    return compare(Greater, std::move(a), std::move(b));
}

}  // namespace vestrarules_54_0::notation
