// The value store of one validation: the accepted values, the rejected occurrences and what loops need to know of both.
// The validation command owns it. The formal check fills it; the rules only read it, and may reject an occurrence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/applikationsbed.h"
#include "rulesruntime/field_ref.h"
#include "rulesruntime/index_prefix_registry.h"
#include "rulesruntime/iteration_domain.h"
#include "rulesruntime/occurrence_tree.h"
#include "rulesruntime/semantic_index_registry.h"
#include "rulesruntime/usb_number_map.h"

namespace vestrarules_54_0 {

class DarstellungsInformation;
struct PruefParameter;

class RuntimeState {
public:
    /// For each delivery index, the number of a form part's instances that hold a value.
    using InstanceCounts = std::map<std::int32_t, std::int32_t>;
    using UndefinedFields = std::map<std::string, RtExternalIdentifier, std::less<>>;

    RuntimeState(const IMetaDataValidierung& meta, const PruefParameter& parameters,
                 const DarstellungsInformation& presentation);

    void setConditions(const ApplicationConditions& conditions) { conditions_ = conditions; }
    /// Null if no condition has the name.
    IApplikationsBed* condition(std::string_view name) const;
    void setData(const IDaten& data) { data_ = &data; }
    const IDaten& data() const { return *data_; }
    const DarstellungsInformation& presentation() const { return presentation_; }
    UsbNumberMap& deliveryMap() { return deliveryMap_; }
    const UsbNumberMap& deliveryMap() const { return deliveryMap_; }

    // Filling, in this order: values and faulty occurrences, then the default keys, then `markRejectedPresent`.

    /// The indices lie within the element's limits. Of two values for one occurrence the first stays.
    void storeValue(const FormElement& element, std::int32_t lieferung, IndexSpan indices,
                    std::string_view deliveredText, std::string_view internalText);
    void storeValue(const RtInternalIdentifier& identifier, std::string_view deliveredText,
                    std::string_view internalText);
    void addRejected(const IIdentifier& identifier) { rejectedExternal_.emplace(identifier); }
    /// Keeps the first occurrence of each path.
    void addUndefinedField(const IIdentifier& identifier);
    void addIndexFieldDefaults();
    void markRejectedPresent();
    /// Rejects an occurrence for the rules that are still to run. Its value stays stored.
    void markPredefinedError(const RtInternalIdentifier& identifier);

    // Occurrences. What the data does not hold answers as an empty occurrence.

    /// The occurrence as rules see it: one that is reached through a rejected key is itself rejected.
    const Occurrence& locate(const RtInternalIdentifier& identifier) const;
    const Occurrence& locate(const FieldRef& reference, const IterationState& state) const;
    /// Calls `visit` for the rows that a reference with a row layer covers and that the tree holds, until it answers
    /// true, and says whether it did. A row that holds only a rejected value is among them.
    template <class Visit>
    bool anyStoredRow(const FieldRef& reference, const IterationState& state, Visit visit) const;

    /// False if an instance of the element's form part, without a delivery index, holds no value in or below the
    /// element.
    bool mayHoldValue(const FormElement& element, std::int32_t instance) const;
    /// A group has a value when a value is stored below it, provided the data type marks its groups.
    bool hasValue(const Occurrence& occurrence) const {
        return occurrence.entry != nullptr || (occurrence.holdsValue && marksGroups_);
    }
    bool hasValue(const RtInternalIdentifier& identifier) const { return hasValue(find(identifier)); }
    /// The internal text, through the mapping if one is named.
    std::string_view getText(const Occurrence& occurrence, const FormElement& element, std::string_view mapping) const;
    std::string_view getText(const RtInternalIdentifier& identifier) const;
    std::string_view getDeliveredText(const RtInternalIdentifier& identifier) const;
    /// With `includeContainers`, a group that holds a rejected occurrence counts too.
    bool isRejected(const RtInternalIdentifier& identifier, bool includeContainers) const;
    bool isRejectedIndexField(const RtInternalIdentifier& identifier) const { return keys_.isRejected(identifier); }
    /// The rejected occurrences as the sender addressed them.
    const IdentifierSet& rejectedExternal() const { return rejectedExternal_; }
    const UndefinedFields& undefinedFields() const { return undefinedFields_; }
    RtExternalIdentifier externalIdentifier(const RtInternalIdentifier& identifier) const;

    // Keys.

    /// Puts the position of the instance with the identifier's key, or `IndexCode::kUnresolved`, on its semantic layer.
    RtInternalIdentifier resolveSemanticIdentifier(const RtInternalIdentifier& identifier) const;
    /// The occurrence of the index field that carries the key of a semantic identifier.
    RtInternalIdentifier indexFieldIdentifierFor(const RtInternalIdentifier& identifier) const;
    static const FormElement& indexFieldKey(const FormElement& group);
    std::string_view keyOf(const SemanticIndexSpec& spec) const;
    std::int32_t lookupTopLevelIndex(const FormElement& formPart, std::string_view key) const;
    /// The keys that a joined domain walks at a combination: those of all the groups, in text order.
    std::span<const std::string_view> semanticKeys(Groups groups, IndexSpan current) const;
    /// The state with the position of the instance that carries `key` on the given layer.
    IterationState stateForKey(const IterationState& state, const FormElement& group, std::size_t layer,
                               std::string_view key) const;

    // Extents. The highest indices are taken over all stored values, whatever their fields.

    std::int32_t maxIndexAt(std::size_t layer) const { return layer == 0 ? maxLieferung_ : perLayerMax(layer - 1); }
    std::int32_t perLayerMax(std::size_t position) const {
        return position < layerMaxima_.size() ? layerMaxima_[position] : 1;
    }
    std::int32_t maxRowIndex() const { return maxRowIndex_; }
    std::int32_t lieferungCount() const;
    const InstanceCounts& occurrencesOf(const FormElement& formPart) const { return instances_[positionOf(formPart)]; }
    bool hasOccurrences(const FormElement& formPart) const { return !occurrencesOf(formPart).empty(); }
    bool hasInstance(const FormElement& formPart, std::int32_t lieferung, std::int32_t instance) const;
    std::int32_t countOccurrences(const FormElement& formPart, std::int32_t lieferung) const;
    std::int32_t maxLieferungOver(Groups formParts) const;
    const IndexPrefixRegistry& getIndexPrefixRegistry() const { return prefixes_; }

private:
    static constexpr Occurrence kEmpty{};
    static constexpr Occurrence kUnresolvable{.isRejected = true};

    static std::size_t positionOf(const FormElement& formPart) { return static_cast<std::size_t>(formPart.route[0]); }
    /// The index that a positional reference has on a layer without a range.
    static std::int32_t indexAt(const FieldRef& reference, const IterationState& state, std::size_t layer) {
        const std::int32_t index = reference.getLowerBounds()[layer];
        return index == IndexCode::kCurrent ? currentIndex(state.getIndices(), layer) : index;
    }
    /// Follows a positional reference from an occurrence down the layers [from, to).
    static const Occurrence* descend(const Occurrence* occurrence, const FieldRef& reference,
                                     const IterationState& state, std::size_t from, std::size_t to) {
        for (std::size_t layer = from; occurrence != nullptr && layer < to; ++layer) {
            occurrence = occurrence->child(reference.getElement(), layer - 1, indexAt(reference, state, layer));
        }
        return occurrence;
    }

    const Occurrence& find(const RtInternalIdentifier& identifier) const;
    void noteExtent(const FormElement& element, std::int32_t lieferung, IndexSpan indices);
    void markRejected(const RtInternalIdentifier& identifier);

    const IMetaDataValidierung& meta_;
    const PruefParameter& parameters_;
    const DarstellungsInformation& presentation_;
    const IDaten* data_ = nullptr;
    ApplicationConditions conditions_;
    bool marksGroups_;

    OccurrenceTree tree_;
    IndexPrefixRegistry prefixes_;
    SemanticIndexRegistry keys_;
    UsbNumberMap deliveryMap_;
    IdentifierSet rejectedExternal_;
    UndefinedFields undefinedFields_;

    std::vector<InstanceCounts> instances_;
    IndexVector layerMaxima_;
    std::int32_t maxRowIndex_ = 0;
    std::int32_t maxLieferung_ = 0;
    bool hasDeliveryFields_ = false;
};

/// Whether neither the occurrence nor the key through which it is reached has been rejected.
bool isResolvableBySemanticIndex(const RtInternalIdentifier& identifier, const RuntimeState& store,
                                 bool includeContainers);

inline const Occurrence& RuntimeState::locate(const FieldRef& reference, const IterationState& state) const {
    if (!reference.isPositional() || reference.isRepeatable()) {
        return locate(createIdentifier(reference, state));
    }
    const Occurrence* occurrence =
        descend(tree_.root(indexAt(reference, state, 0)), reference, state, 1, reference.getLowerBounds().size());
    return occurrence != nullptr ? *occurrence : kEmpty;
}

inline bool RuntimeState::mayHoldValue(const FormElement& element, std::int32_t instance) const {
    const Occurrence* root = tree_.root(IndexCode::kNone);
    const Occurrence* occurrence = root != nullptr ? root->child(element, 0, instance) : nullptr;
    for (std::size_t layer = 1; occurrence != nullptr && layer < element.layerCount(); ++layer) {
        occurrence = occurrence->childAt(element.route[layer]);
        if (element.maxIndices[layer] != 1) {
            return occurrence != nullptr && occurrence->childCount != 0;
        }
    }
    return occurrence != nullptr && occurrence->holdsValue;
}

template <class Visit>
bool RuntimeState::anyStoredRow(const FieldRef& reference, const IterationState& state, Visit visit) const {
    const std::size_t layer = reference.getRowLayer();
    const std::size_t layerCount = reference.getLowerBounds().size();
    const Occurrence* group = descend(tree_.root(indexAt(reference, state, 0)), reference, state, 1, layer);
    if (group == nullptr) {
        return false;
    }
    for (std::int32_t index = reference.getLowerBounds()[layer]; index <= reference.getUpperBounds()[layer]; ++index) {
        const Occurrence* row = group->child(reference.getElement(), layer - 1, index);
        if (row == nullptr) {
            break;
        }
        const Occurrence* occurrence = descend(row, reference, state, layer + 1, layerCount);
        if (occurrence != nullptr && visit(*occurrence)) {
            return true;
        }
    }
    return false;
}

}  // namespace vestrarules_54_0
