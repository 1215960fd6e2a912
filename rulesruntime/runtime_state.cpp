/*
 * Files accepted values into a tree of occurrences and answers what rules ask about them. Each
 * stored value passes through the key registry, then the extents that bound the loops, and last
 * the tree. A read with a semantic index first has its key turned into a position by the registry
 * and then walks the tree like a positional one, so the keys must be stored before such a read.
 * Rejections are gathered under the sender's delivery numbers and flagged in the tree once those
 * can be translated.
 */
#include "rulesruntime/runtime_state.h"

#include <algorithm>
#include <stdexcept>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/format_definition_datum.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "rulesruntime/pruef_parameter.h"

namespace vestrarules_54_0 {
namespace {

/// The text of a group that has no value of its own but holds some.
constexpr std::string_view kGroupMarker = "X";

// An element without a format counts as text. Text, and a number that `Decimal::parse` refuses,
// give an empty result, so the typed value can be missing although the text is stored.
FeldWertEintrag::Parsed parse(const IFormatDefinition* format, std::string_view text, std::int32_t taxYear) {
    const FormatTyp type = format != nullptr ? format->getFieldTypeCode() : FormatTyp::String;
    // The cast is unchecked and relies on a format that reports `Datum` being a
    // `FormatDefinitionDatum`.
    if (type == FormatTyp::Datum) {
        return static_cast<const FormatDefinitionDatum*>(format)->toDate(text, taxYear);
    }
    if (const auto number = type == FormatTyp::Zahl ? Decimal::parse(text) : std::nullopt) {
        return *number;
    }
    return {};
}

/// The position of the semantic layer among an identifier's indices.
std::size_t semanticPosition(const RtInternalIdentifier& identifier) {
    // Positions leave out the delivery layer, so 0 is the form part itself.
    const int position = indexOfValue(identifier.getIndices(), IndexCode::kSemantic);
    if (position < 0) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Semantischer Index ohne semantische Ebene");
    }
    return static_cast<std::size_t>(position);
}

}  // namespace

// The three arguments are kept as references and must outlive the store. The tree and the instance
// counts get one slot per form part, because a form part is found by the first step of its route.
RuntimeState::RuntimeState(const IMetaDataValidierung& meta, const PruefParameter& parameters,
                           const DarstellungsInformation& presentation)
    : meta_(meta),
      parameters_(parameters),
      presentation_(presentation),
      marksGroups_(!meta.isNichtZ47DV()),
      tree_(meta.getFormParts().size()),
      keys_(meta),
      deliveryMap_(meta),
      instances_(meta.getFormParts().size()) {}

IApplikationsBed* RuntimeState::condition(std::string_view name) const {
    const auto found = conditions_.find(name);
    return found != conditions_.end() ? found->second : nullptr;
}

void RuntimeState::storeValue(const FormElement& element, std::int32_t lieferung, IndexSpan indices,
                              std::string_view deliveredText, std::string_view internalText) {
    keys_.onValue(element, indices, internalText);
    // Must run before the tree is touched. It recognises a new form part instance by the tree
    // holding no value there yet, and `reach` below changes that.
    noteExtent(element, lieferung, indices);
    // The callback flags the groups on the way down, which is how a group later knows that a value
    // lies below it.
    Occurrence& occurrence =
        tree_.reach(element, lieferung, indices, [](Occurrence& group) { group.holdsValue = true; });
    occurrence.holdsValue = true;
    // A second value for the occurrence is not even parsed, since the entry is already set.
    if (occurrence.entry == nullptr) {
        occurrence.entry =
            tree_.keep(deliveredText, internalText, parse(element.format, internalText, presentation_.getJahr()));
    }
}

void RuntimeState::storeValue(const RtInternalIdentifier& identifier, std::string_view deliveredText,
                              std::string_view internalText) {
    storeValue(identifier.getElement(), identifier.getLieferung(), identifier.getIndices(), deliveredText,
               internalText);
}

void RuntimeState::noteExtent(const FormElement& element, std::int32_t lieferung, IndexSpan indices) {
    // A field's last index is its row and is tracked apart from the group layers. A field value at
    // {2, 3, 5} raises the first two layer maxima to at least 2 and 3, and the highest row to at
    // least 5.
    const IndexSpan groupIndices = indices.first(indices.size() - (element.isField ? 1 : 0));
    // New layers start at 1, the same answer that `perLayerMax` gives for a layer no value has
    // reached.
    while (layerMaxima_.size() < groupIndices.size()) {
        layerMaxima_.push_back(1);
    }
    for (std::size_t position = 0; position < groupIndices.size(); ++position) {
        layerMaxima_[position] = std::max(layerMaxima_[position], groupIndices[position]);
    }
    if (element.isField) {
        maxRowIndex_ = std::max(maxRowIndex_, indices.back());
    }
    maxLieferung_ = std::max(maxLieferung_, lieferung);
    hasDeliveryFields_ = hasDeliveryFields_ || element.maxUsb != IndexCode::kNone;
    // Only the first value of an instance counts, so the number is one of distinct instances and
    // not of values. A form part without values keeps an empty map, on which `hasOccurrences`
    // relies.
    if (!hasInstance(*element.formPart, lieferung, indices.front())) {
        ++instances_[positionOf(*element.formPart)][lieferung];
    }
    prefixes_.add(lieferung, indices);
}

void RuntimeState::addUndefinedField(const IIdentifier& identifier) {
    if (!undefinedFields_.contains(identifier.getPath())) {
        undefinedFields_.emplace(identifier.getPath(), RtExternalIdentifier(identifier));
    }
}

void RuntimeState::addIndexFieldDefaults() {
    // The list is a finished copy, so storing the defaults, which reports back to the registry,
    // does not disturb the loop. Asking for it also empties the registry's notes, so a second call
    // adds nothing.
    for (const RtInternalIdentifier& indexField : keys_.missingIndexFields()) {
        const IFormatDefinition& format = *indexField.getElement().format;
        // The default is kept in internal form. It is converted so that the entry also has a
        // delivered text, as a value from the sender would.
        const std::string delivered = format.convert(format.getSValue(), presentation_, Conversion::ToPresentation,
                                                     parameters_.steuernummerDefinitionen);
        storeValue(indexField, delivered, format.getSValue());
    }
}

void RuntimeState::markRejectedPresent() {
    for (const RtExternalIdentifier& external : rejectedExternal_) {
        RtInternalIdentifier identifier(meta_.getElement(external.getPath()), external.getLieferung(),
                                        IndexVector(external.getIndices()));
        // The translation needs the identifier while it still carries the sender's delivery
        // number, and only then is that number replaced.
        identifier.setLieferung(deliveryMap_.internalOf(identifier));
        markRejected(identifier);
    }
}

void RuntimeState::markPredefinedError(const RtInternalIdentifier& identifier) {
    // Marking needs a real position, so the key is resolved first. If no instance carries it, the
    // tree stays unmarked, but the rejection is still recorded below.
    markRejected(resolveSemanticIdentifier(identifier));
    rejectedExternal_.insert(externalIdentifier(identifier));
}

void RuntimeState::markRejected(const RtInternalIdentifier& identifier) {
    const FormElement& element = identifier.getElement();
    if (element.isIndexField) {
        // The registry remembers a rejected key by its prefix, so `locate` can still recognise it
        // when no instance carries that key.
        keys_.markRejected(identifier);
    }
    // An instance that no key leads to has no place in the tree.
    if (std::ranges::min(identifier.getIndices()) >= 1) {
        const auto markGroup = [](Occurrence& group) { group.holdsRejected = true; };
        // The path is created if no value was stored there, which gives an occurrence that is
        // rejected yet holds no value. The groups above get `holdsRejected`, not `isRejected`, so
        // that callers can tell the two apart.
        tree_.reach(element, identifier.getLieferung(), identifier.getIndices(), markGroup).isRejected = true;
    }
}

const Occurrence& RuntimeState::find(const RtInternalIdentifier& identifier) const {
    if (!identifier.getSemanticIndexSpec().isNone()) {
        // The recursion ends because the resolved identifier has a position in place of the key.
        return find(resolveSemanticIdentifier(identifier));
    }
    const Occurrence* found = tree_.find(identifier.getElement(), identifier.getLieferung(), identifier.getIndices());
    return found != nullptr ? *found : kEmpty;
}

// Unlike `find`, this also checks the way to the occurrence: first the identifier that supplies
// the key, then the index field that carries it, and last the occurrence itself.
const Occurrence& RuntimeState::locate(const RtInternalIdentifier& identifier) const {
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isNone()) {
        return find(identifier);
    }
    if (spec.isByIdentifier() && find(*spec.getIdentifier()).isRejected) {
        return kUnresolvable;
    }
    const std::size_t position = semanticPosition(identifier);
    const RtInternalIdentifier resolved = resolveSemanticIdentifier(identifier);
    const std::int32_t instance = resolved.getIndices()[position];
    // For indices {1, semantic, 6} and a key that stands at instance 4, `resolved` is {1, 4, 6}
    // and the key field is {1, 4, 1}.
    const RtInternalIdentifier key = indexFieldIdentifierFor(identifier).withIndex(position, instance);
    // A key that nobody carries may be the very one that was rejected.
    const bool isKeyRejected = instance == IndexCode::kUnresolved ? isRejectedIndexField(key) : find(key).isRejected;
    return isKeyRejected ? kUnresolvable : find(resolved);
}

std::string_view RuntimeState::getText(const Occurrence& occurrence, const FormElement& element,
                                       std::string_view mapping) const {
    // Without an entry this is a group or an absent occurrence. It yields the marker or an empty
    // text, and the mapping plays no part.
    if (occurrence.entry == nullptr) {
        return hasValue(occurrence) ? kGroupMarker : std::string_view();
    }
    return mapping.empty() ? occurrence.entry->internalText()
                           : displayTextOfValue(element, occurrence.entry->internalText(), mapping);
}

std::string_view RuntimeState::getText(const RtInternalIdentifier& identifier) const {
    return getText(find(identifier), identifier.getElement(), identifier.getMapping());
}

std::string_view RuntimeState::getDeliveredText(const RtInternalIdentifier& identifier) const {
    const Occurrence& occurrence = find(identifier);
    return occurrence.entry != nullptr ? occurrence.entry->deliveredText()
                                       : getText(occurrence, identifier.getElement(), {});
}

bool RuntimeState::isRejected(const RtInternalIdentifier& identifier, bool includeContainers) const {
    // Uses `find`, so a rejected key on the way does not count here. `isResolvableBySemanticIndex`
    // covers that case.
    const Occurrence& occurrence = find(identifier);
    return occurrence.isRejected || (includeContainers && occurrence.holdsRejected);
}

RtExternalIdentifier RuntimeState::externalIdentifier(const RtInternalIdentifier& identifier) const {
    // The sender knows positions and not keys, and `externalOf` needs them to translate the
    // delivery number back.
    const RtInternalIdentifier resolved = resolveSemanticIdentifier(identifier);
    return {std::string(resolved.getElement().path), resolved.getIndices(), deliveryMap_.externalOf(resolved)};
}

RtInternalIdentifier RuntimeState::resolveSemanticIdentifier(const RtInternalIdentifier& identifier) const {
    if (identifier.getSemanticIndexSpec().isNone()) {
        return identifier;
    }
    const std::size_t position = semanticPosition(identifier);
    // With indices {3, semantic, 1} the semantic position is 1, so the key is looked up for the
    // two-layer ancestor under prefix {3}. If it stands at instance 2, the result is {3, 2, 1}.
    // The key may itself come from another identifier, which is then resolved in the same way.
    return identifier.withIndex(position, keys_.lookup(identifier.getElement().ancestor(position + 1),
                                                       IndexSpan(identifier.getIndices()).first(position),
                                                       keyOf(identifier.getSemanticIndexSpec())));
}

RtInternalIdentifier RuntimeState::indexFieldIdentifierFor(const RtInternalIdentifier& identifier) const {
    const std::size_t groupLayers = semanticPosition(identifier) + 1;
    // The semantic index is kept as the last group layer, followed by row 1, so {3, semantic, 5}
    // becomes {3, semantic, 1}. The caller still has to resolve it.
    IndexVector indices(IndexSpan(identifier.getIndices()).first(groupLayers));
    indices.push_back(1);
    return {indexFieldKey(identifier.getElement().ancestor(groupLayers)), IndexCode::kNone, std::move(indices),
            identifier.getSemanticIndexSpec()};
}

const FormElement& RuntimeState::indexFieldKey(const FormElement& group) {
    // Takes the first index field. `at` throws if the group has none.
    return *group.indexFields.at(0);
}

std::string_view RuntimeState::keyOf(const SemanticIndexSpec& spec) const {
    // An identifier that leads to no value gives an empty key.
    return spec.isByIdentifier() ? getText(*spec.getIdentifier()) : spec.getText();
}

std::int32_t RuntimeState::lookupTopLevelIndex(const FormElement& formPart, std::string_view key) const {
    return keys_.lookup(formPart, {}, key);
}

std::span<const std::string_view> RuntimeState::semanticKeys(Groups groups, IndexSpan current) const {
    std::vector<SemanticIndexRegistry::Scope> scopes;
    for (const FormElement* group : groups) {
        IndexVector prefix;
        for (std::size_t position = 0; position + 1 < group->maxIndices.size(); ++position) {
            // `current` starts with the delivery layer, hence the offset of one. The group's own
            // layer is left out because its keys are what is being collected. A layer limited to 1
            // takes 1 whatever the loop stands at: limits {1, 99, 20} with current {0, 2, 4} give
            // prefix {1, 4}.
            prefix.push_back(group->maxIndices[position] == 1 ? 1 : current[position + 1]);
        }
        scopes.emplace_back(group, std::move(prefix));
    }
    return keys_.unionOfKeys(scopes);
}

IterationState RuntimeState::stateForKey(const IterationState& state, const FormElement& group, std::size_t layer,
                                         std::string_view key) const {
    IndexVector indices = state.getIndices();
    // Here layer 0 is the delivery, so `layer` must be at least 1. For layer 2 and indices {0, 3,
    // 1} the prefix is {3}. A group without the key gets `IndexCode::kUnresolved`, which can
    // happen when joined groups have different keys.
    indices[layer] = keys_.lookup(group, IndexSpan(indices).subspan(1, layer - 1), key);
    return IterationState(std::move(indices), key);
}

std::int32_t RuntimeState::lieferungCount() const {
    // Stays 0 until a value of an element with a delivery index is stored, even if other values
    // raised the highest delivery.
    if (!hasDeliveryFields_) {
        return 0;
    }
    return meta_.getUsbIndexFeldNamen().empty() ? maxLieferung_
                                                : static_cast<std::int32_t>(deliveryMap_.getInternalToSource().size());
}

bool RuntimeState::hasInstance(const FormElement& formPart, std::int32_t lieferung, std::int32_t instance) const {
    const Occurrence* occurrence = tree_.find(formPart, lieferung, {&instance, 1});
    // An instance that holds only rejected occurrences does not count.
    return occurrence != nullptr && occurrence->holdsValue;
}

std::int32_t RuntimeState::countOccurrences(const FormElement& formPart, std::int32_t lieferung) const {
    const InstanceCounts& counts = occurrencesOf(formPart);
    const auto found = counts.find(lieferung);
    return found != counts.end() ? found->second : 0;
}

std::int32_t RuntimeState::maxLieferungOver(Groups formParts) const {
    std::int32_t highest = 0;
    for (const FormElement* formPart : formParts) {
        if (hasOccurrences(*formPart)) {
            // The map is ordered by delivery index, so its last entry is the highest. The check
            // above keeps `rbegin` away from an empty map.
            highest = std::max(highest, occurrencesOf(*formPart).rbegin()->first);
        }
    }
    return highest;
}

bool isResolvableBySemanticIndex(const RtInternalIdentifier& identifier, const RuntimeState& store,
                                 bool includeContainers) {
    // An occurrence that the data lacks is resolvable, because only rejection makes the answer
    // false.
    const Occurrence& occurrence = store.locate(identifier);
    return !occurrence.isRejected && !(includeContainers && occurrence.holdsRejected);
}

}  // namespace vestrarules_54_0
