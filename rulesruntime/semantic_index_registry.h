// The keys that tell the instances of a group apart, such as the partner numbers of an annex, and where each stands.
// Owned by the store of one validation; not synchronised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rulesruntime/internal_identifier.h"
#include "rulesruntime/key_table.h"

namespace vestrarules_54_0 {

class IMetaDataValidierung;

/// A prefix is the indices of the layers above a group, without the delivery layer.
class SemanticIndexRegistry {
public:
    /// The instances of one group under one prefix.
    using Scope = std::pair<const FormElement*, IndexVector>;

    explicit SemanticIndexRegistry(const IMetaDataValidierung& meta);

    /// Takes note of a stored value. Of two instances with one key the later counts.
    void onValue(const FormElement& element, IndexSpan indices, std::string_view internalText);
    /// The position of the instance with this key, or `IndexCode::kUnresolved`.
    std::int32_t lookup(const FormElement& group, IndexSpan prefix, std::string_view text) const;
    bool hasNoKeys(const FormElement& group, IndexSpan prefix) const;
    /// The keys of all the scopes in text order, each once. Built on first use, when all values are stored.
    std::span<const std::string_view> unionOfKeys(const std::vector<Scope>& scopes) const;

    /// The index fields that take their default key: those of a group that occurs once and has no key.
    std::vector<RtInternalIdentifier> missingIndexFields();

    void markRejected(const RtInternalIdentifier& indexField);
    /// Whether this index field was rejected in any instance under the same prefix.
    bool isRejected(const RtInternalIdentifier& indexField) const;

    /// Numbers lose the zeros that do not count, so that 007 and 7 are one key.
    std::string normaliseKey(const FormElement& field, std::string_view text) const;

private:
    char decimalSeparator_;
    std::map<Scope, KeyTable> keys_;
    mutable std::map<std::vector<Scope>, std::vector<std::string_view>> unions_;
    /// For each index field that has a default key, the positions at which its group occurs, by prefix.
    std::vector<std::pair<const FormElement*, std::map<IndexVector, std::set<std::int32_t>>>> positions_;
    std::set<std::pair<const FormElement*, IndexVector>> rejected_;
};

}  // namespace vestrarules_54_0
