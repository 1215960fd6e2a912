/*
 * Renumbers deliveries in two steps: the translation of a key ties an external index to a number,
 * and `sources_` ties that number to the source that annexes share. Registration must come before
 * translation, since in a keyed map the value of an index field is what joins the deliveries of
 * different annexes. If that field holds 7 at external index 3 in one annex and at 5 in another,
 * both become number 1. One counter serves all keys, so a number means the same delivery whatever
 * the key.
 */
#include "rulesruntime/usb_number_map.h"

#include <algorithm>

#include "rulesruntime/internal_identifier.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "util/conversion.h"

namespace vestrarules_54_0 {
namespace {

bool isUntranslated(std::int32_t index) {
    return index == IndexCode::kAny || index == IndexCode::kNone;
}

std::int32_t lookUp(const UsbNumberMap::Numbers& numbers, std::int32_t number, std::int32_t fallback) {
    const auto entry = numbers.find(number);
    return entry != numbers.end() ? entry->second : fallback;
}

}  // namespace

void UsbNumberMap::Translation::enter(std::int32_t internal, std::int32_t other) {
    fromInternal[internal] = other;
    toInternal[other] = internal;
}

UsbNumberMap::UsbNumberMap(const IMetaDataValidierung& meta) : indexFieldNames_(meta.getUsbIndexFeldNamen()) {}

void UsbNumberMap::registerValue(const RtInternalIdentifier& identifier, std::string_view text) {
    const std::int32_t external = identifier.getLieferung();
    if (!isKeyed()) {
        assign(keyOf(identifier), external, external);
    } else if (std::ranges::find(indexFieldNames_, identifier.getName()) != indexFieldNames_.end()) {
        const auto source = static_cast<std::int32_t>(tesk::util::toUnsignedInt(text));
        const std::string key = keyOf(identifier);
        // A source that occurs twice under one key would give two external indices the same
        // number, and the way back would lose the first. The first stays, and the map reports a
        // conflict.
        if (isAssigned(key, source)) {
            conflict_ = true;
        } else {
            assign(key, external, source);
        }
    }
}

void UsbNumberMap::assign(const std::string& key, std::int32_t external, std::int32_t source) {
    externalsByKey_[key].enter(numberOfSource(source), external);
}

bool UsbNumberMap::isAssigned(const std::string& key, std::int32_t source) const {
    const auto internal = sources_.toInternal.find(source);
    const auto externals = externalsByKey_.find(key);
    return internal != sources_.toInternal.end() && externals != externalsByKey_.end()
           && externals->second.fromInternal.contains(internal->second);
}

std::int32_t UsbNumberMap::internalOf(const RtInternalIdentifier& identifier) {
    const std::int32_t external = identifier.getLieferung();
    if (isUntranslated(external) || identifier.getElement().maxUsb == IndexCode::kNone) {
        return external;
    }
    return toInternal(keyOf(identifier), external);
}

std::int32_t UsbNumberMap::toInternal(const std::string& key, std::int32_t external) {
    Translation& externals = externalsByKey_[key];
    if (const auto known = externals.toInternal.find(external); known != externals.toInternal.end()) {
        return isKeyed() ? known->second : numberOfSource(external);
    }
    conflict_ = conflict_ || isKeyed();
    // A keyed map knows no source for this delivery, so the number comes straight from the counter
    // and `externalText` answers "0" for it. Entering it lets a second call with the same index
    // find the same number.
    const std::int32_t internal = isKeyed() ? ++counter_ : numberOfSource(external);
    externals.enter(internal, external);
    return internal;
}

std::int32_t UsbNumberMap::externalOf(const RtInternalIdentifier& identifier) const {
    const std::int32_t internal = identifier.getLieferung();
    return isUntranslated(internal) ? internal : toExternal(keyOf(identifier), internal);
}

std::int32_t UsbNumberMap::toExternal(const std::string& key, std::int32_t internal) const {
    if (isUntranslated(internal)) {
        return internal;
    }
    if (!isKeyed()) {
        return lookUp(sources_.fromInternal, internal, 1);
    }
    const auto externals = externalsByKey_.find(key);
    return externals != externalsByKey_.end() ? lookUp(externals->second.fromInternal, internal, 1) : 1;
}

std::string UsbNumberMap::externalText(std::int32_t internal) const {
    return std::to_string(lookUp(sources_.fromInternal, internal, 0));
}

std::string UsbNumberMap::keyOf(const RtInternalIdentifier& identifier) const {
    // The first character of the path is dropped, so the path must not be empty; a keyed map also
    // needs at least one index. Path "/N" in instance 2 gives "N$2".
    const std::string annex(identifier.getElement().formPart->path.substr(1));
    return isKeyed() ? annex + '$' + std::to_string(identifier.getIndices().front()) : annex;
}

std::int32_t UsbNumberMap::numberOfSource(std::int32_t source) {
    // Without index fields, external indices 2 and 5, met in this order, become 1 and 2.
    if (!sources_.toInternal.contains(source)) {
        sources_.enter(++counter_, source);
    }
    return sources_.toInternal.at(source);
}

}  // namespace vestrarules_54_0
