/*
 * Records under which key each instance of a group stands, separately for each combination of
 * indices above the group. `onValue` collects keys and, for groups with a default key, the
 * positions at which they occur; `missingIndexFields` uses up those positions once to name the
 * defaults still to be stored. Numeric keys are normalised before they are filed, and lookups have
 * to match that form. Joined key lists are cached, so they must not be requested before the last
 * value is in.
 */
#include "rulesruntime/semantic_index_registry.h"

#include <algorithm>

#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

/// An index field's indices end with the position of its group and its own row.
IndexVector prefixOf(IndexSpan indexFieldIndices) {
    // {3, 2, 1} gives {3}. Fewer than two indices are not allowed.
    return IndexVector(indexFieldIndices.first(indexFieldIndices.size() - 2));
}

bool hasDefaultKey(const FormElement& indexField) {
    // A field that passes has a format, which lets the store use it for the default without a null
    // check.
    return !indexField.isExplicitlyMandatory && indexField.format != nullptr && !indexField.format->getSValue().empty();
}

}  // namespace

SemanticIndexRegistry::SemanticIndexRegistry(const IMetaDataValidierung& meta)
    : decimalSeparator_(meta.getDezimalTrenner()) {
    for (const FormElement& element : meta.getElements()) {
        for (const FormElement* indexField : element.indexFields) {
            if (hasDefaultKey(*indexField)) {
                positions_.emplace_back().first = indexField;
            }
        }
    }
}

void SemanticIndexRegistry::onValue(const FormElement& element, IndexSpan indices, std::string_view internalText) {
    if (element.isIndexField) {
        // The second last index is the group's instance: a key at {3, 2, 1} is filed under prefix
        // {3} with position 2.
        keys_[{element.parent, prefixOf(indices)}].add(normaliseKey(element, internalText),
                                                       indices[indices.size() - 2]);
    }
    for (auto& [indexField, byPrefix] : positions_) {
        const FormElement& group = *indexField->parent;
        // Any value in or below the group proves that the instance exists, not just a key. For a
        // group of two layers, a value at {3, 2, 5} notes position 2 under prefix {3}.
        if (&element.ancestor(group.layerCount()) == &group) {
            byPrefix[IndexVector(indices.first(group.layerCount() - 1))].insert(indices[group.layerCount() - 1]);
        }
    }
}

std::int32_t SemanticIndexRegistry::lookup(const FormElement& group, IndexSpan prefix, std::string_view text) const {
    const auto scope = keys_.find({&group, IndexVector(prefix)});
    if (scope == keys_.end()) {
        return IndexCode::kUnresolved;
    }
    // Several index fields leave no single type to normalise by, so the text must already have the
    // form in which it was filed.
    return group.indexFields.size() == 1 ? scope->second.find(normaliseKey(*group.indexFields.front(), text))
                                         : scope->second.find(text);
}

bool SemanticIndexRegistry::hasNoKeys(const FormElement& group, IndexSpan prefix) const {
    return !keys_.contains({&group, IndexVector(prefix)});
}

std::span<const std::string_view> SemanticIndexRegistry::unionOfKeys(const std::vector<Scope>& scopes) const {
    // The result is built once per list of scopes and not refreshed by later values. Map nodes do
    // not move, so spans handed out earlier stay valid as further lists are added.
    const auto [known, isNew] = unions_.try_emplace(scopes);
    std::vector<std::string_view>& all = known->second;
    if (isNew) {
        for (const Scope& scope : scopes) {
            if (const auto keys = keys_.find(scope); keys != keys_.end()) {
                for (const auto& [key, position] : keys->second.entries()) {
                    all.emplace_back(key);
                }
            }
        }
        std::ranges::sort(all);
        // `std::unique` drops only equal neighbours, so the sort has to come first.
        all.erase(std::unique(all.begin(), all.end()), all.end());
    }
    return all;
}

std::vector<RtInternalIdentifier> SemanticIndexRegistry::missingIndexFields() {
    std::vector<RtInternalIdentifier> missing;
    for (const auto& [indexField, byPrefix] : std::exchange(positions_, {})) {
        for (const auto& [prefix, positions] : byPrefix) {
            // Two instances could not be told apart by one default key, so only a single one
            // receives it. Position 2 under prefix {3} yields the index field at {3, 2, 1}.
            if (positions.size() == 1 && hasNoKeys(*indexField->parent, prefix)) {
                IndexVector indices = prefix;
                indices.push_back(*positions.begin());
                indices.push_back(1);
                missing.emplace_back(*indexField, IndexCode::kNone, std::move(indices));
            }
        }
    }
    return missing;
}

void SemanticIndexRegistry::markRejected(const RtInternalIdentifier& indexField) {
    rejected_.emplace(&indexField.getElement(), prefixOf(indexField.getIndices()));
}

bool SemanticIndexRegistry::isRejected(const RtInternalIdentifier& indexField) const {
    // The position is cut off, so this also works for an identifier whose key was not resolved.
    return rejected_.contains({&indexField.getElement(), prefixOf(indexField.getIndices())});
}

std::string SemanticIndexRegistry::normaliseKey(const FormElement& field, std::string_view text) const {
    if (text.empty() || !isNumberField(field)) {
        return std::string(text);
    }
    const bool isNegative = text.starts_with('-');
    std::string_view digits = trimLeftSet(text.substr(isNegative ? 1 : 0), "0");
    // Trailing zeros count in a whole number, so 100 stays as it is. With a comma as separator,
    // -007,50 becomes -7,5.
    if (digits.find(decimalSeparator_) != std::string_view::npos) {
        digits = trimRightSet(trimRightSet(digits, "0"), {&decimalSeparator_, 1});
    }
    // Nothing but zeros was left, and the sign is dropped with them, so -0 and 0,00 are both the
    // key 0.
    if (digits.empty()) {
        return "0";
    }
    return std::string(isNegative ? "-" : "").append(digits);
}

}  // namespace vestrarules_54_0
