/*
 * Turns the references in a rule's terms into `FieldRef`s. For each reference it climbs from the
 * element to its annex, lets `rangeOf` choose the indices of each layer, and then reuses an equal
 * reference or has `build` make one. A row filter is bound by a second `Binder`, which walks the
 * filtered element itself.
 */
#include "rulesruntime/notation/binder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/meta/meta_data_validierung.h"

namespace vestrarules_54_0::notation {
namespace {

// Lets a bound condition serve as the filter of a reference.
class RowFilter final : public FilterPredicate {
public:
    explicit RowFilter(Evaluator<bool> condition) : condition_(std::move(condition)) {}

    bool test(RuntimeController& controller, const IterationState& state) const override {
        return condition_(dynamic_cast<MainValidatorController&>(controller), state);
    }

private:
    Evaluator<bool> condition_;
};

}  // namespace

FieldRef Binder::operator()(const Reference& reference) {
    const FormElement& element =
        reference.key ? meta_.getElement(reference.key) : meta_.getElement(reference.groupPath);
    // Slot 0 is the delivery layer. No element on the way up fills it, so it stays `kNone`.
    IndexVector from = IndexVector::filled(element.layerCount() + 1, IndexCode::kNone);
    IndexVector to = from;
    for (const FormElement* layer = &element; layer != nullptr; layer = layer->parent) {
        const IndexRange range = rangeOf(*layer, reference.rows);
        from[layer->layerCount()] = range.from;
        to[layer->layerCount()] = range.to;
    }
    // A filtered reference is not shared: the comparison below ignores filters, and the filter
    // belongs to this one rule, while `known_` serves the whole book.
    if (reference.rowFilter) {
        return build(element, reference, from, to);
    }
    std::vector<FieldRef>& known = known_[element.id];
    const auto same = std::ranges::find_if(known, [&](const FieldRef& other) {
        return other.getLowerBounds() == from && other.getUpperBounds() == to
               && other.getMapping() == reference.mapping;
    });
    return same != known.end() ? *same : known.emplace_back(build(element, reference, from, to));
}

FieldRef Binder::build(const FormElement& element, const Reference& reference, IndexSpan from, IndexSpan to) {
    FieldRefBuilder builder;
    builder.setFieldKey(element).setMode(element.isField ? 1 : 0).setMapping(reference.mapping);
    builder.setFirstRange(from.front(), to.front());
    for (std::size_t layer = 1; layer < from.size(); ++layer) {
        builder.addIndexRange(from[layer], to[layer]);
    }
    if (reference.rowFilter) {
        // With the element as the walked one, a field of the same row that names no row is read
        // from the row under test.
        Binder rowBinder(meta_, known_, &element, joined_, filters_);
        auto filter = std::make_unique<const RowFilter>(rowBinder(reference.rowFilter));
        // `filters_` owns the predicate. Its address holds when the vector grows, so the plain
        // pointer stays good as long as the rule keeps its filters.
        builder.setFilter(filters_.emplace_back(std::move(filter)).get());
    }
    return builder.build();
}

std::vector<FieldRef> Binder::operator()(const Fields& fields) {
    std::vector<FieldRef> references;
    references.reserve(fields.references().size());
    for (const Reference& reference : fields.references()) {
        references.push_back((*this)(reference));
    }
    return references;
}

// The order of the tests matters. An unrepeated layer is 1 to 1 whatever else is said, and `First`
// and `All` apply only below the annex. A list of at most 20 rows thus gives 1 to 20 for `All` and
// 1 to 1 for `First`; otherwise it must be on the walked path.
IndexRange Binder::rangeOf(const FormElement& layer, Reference::Rows rows) const {
    const std::int32_t maxIndex = layer.maxIndices.back();
    const bool isAnnex = layer.parent == nullptr;
    if (maxIndex == 1 || (!isAnnex && rows == Reference::Rows::First)) {
        return {1, 1};
    }
    if (!isAnnex && rows == Reference::Rows::All) {
        return {1, maxIndex};
    }
    if (isAnnex && joined_) {
        return {IndexCode::kEachKey, IndexCode::kEachKey};
    }
    // Compares the element itself, since another group at the same depth has its own repetitions.
    if (walked_ != nullptr && &walked_->ancestor(layer.layerCount()) == &layer) {
        return {IndexCode::kCurrent, IndexCode::kCurrent};
    }
    throw std::logic_error("it reads from " + std::string(layer.path) + " without saying from which repetition");
}

}  // namespace vestrarules_54_0::notation
