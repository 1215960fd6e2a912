// Gives each reference of one rule its indices, which follow from the field's path and from what the rule walks.
// Lives while the rule is built. A reference that the walk leaves open throws `std::logic_error`.
#pragma once

#include <memory>
#include <vector>

#include "rulesruntime/field_ref.h"
#include "rulesruntime/notation/formula.h"

namespace vestrarules_54_0::notation {

using RowFilters = std::vector<std::unique_ptr<const FilterPredicate>>;

/// The references that the rules of one book have used so far, by element. Equal references are built only once.
using KnownReferences = std::vector<std::vector<FieldRef>>;

class Binder {
public:
    /// The rule's loop follows the repeated groups on the way to `walked`, if it is not null. A `joined` rule finds
    /// the instances of repeated annexes by key. The filters that the references need go to `filters`.
    Binder(const IMetaDataValidierung& meta, KnownReferences& known, const FormElement* walked, bool joined,
           RowFilters& filters)
        : meta_(meta), known_(known), walked_(walked), joined_(joined), filters_(filters) {}

    const IMetaDataValidierung& meta() const { return meta_; }

    FieldRef operator()(const Reference& reference);
    std::vector<FieldRef> operator()(const Fields& fields);
    template <class Value>
    Evaluator<Value> operator()(const Term<Value>& term) {
        return term.formula().bind(*this);
    }

private:
    FieldRef build(const FormElement& element, const Reference& reference, IndexSpan from, IndexSpan to);
    IndexRange rangeOf(const FormElement& layer, Reference::Rows rows) const;

    const IMetaDataValidierung& meta_;
    KnownReferences& known_;
    const FormElement* walked_;
    bool joined_;
    RowFilters& filters_;
};

}  // namespace vestrarules_54_0::notation
