/*
 * Walks once over the delivered values, finds the form element of each path and tests indices,
 * delivery and text. Accepted values without a delivery index go to the store at once; those with
 * one are gathered in a map and stored after the walk. Refused values end in a finding, and
 * unknown paths are noted during the walk and reported at its end. The steps after the loop in
 * `run` therefore depend on the walk being complete.
 */
#include "rulesruntime/formal_check.h"

#include <algorithm>

#include "rulesruntime/feld_werte_iterator_wrapper.h"
#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/format_definition_string.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "rulesruntime/runtime_state.h"
#include "rulesruntime/text_functions.h"
#include "rulesruntime/validation_logger.h"

namespace vestrarules_54_0 {
namespace {

/// In code points; a text of this length is already too long.
constexpr std::int32_t kTextLimit = 100'000;

/// The errors for an index on one side of its range, by the layer that it stands on.
struct IndexErrors {
    RuntimeFormalErrorEnum first;
    RuntimeFormalErrorEnum between;
    RuntimeFormalErrorEnum last;

    // Position 0 counts as the first layer even when it is the only one. With three indices,
    // positions 0, 1 and 2 give first, between and last.
    RuntimeFormalErrorEnum at(std::size_t position, std::size_t count) const {
        if (position == 0) {
            return first;
        }
        return position + 1 == count ? last : between;
    }
};

constexpr IndexErrors kTooSmall{RuntimeFormalErrorEnum::ZuKleineLfdNummer,
                                RuntimeFormalErrorEnum::ZuKleineKontextnummer, RuntimeFormalErrorEnum::ZuKleineZeile};
constexpr IndexErrors kTooLarge{RuntimeFormalErrorEnum::ZuGrosseLfdNummer,
                                RuntimeFormalErrorEnum::ZuGrosseKontextnummer, RuntimeFormalErrorEnum::ZuGrosseZeile};

// An element whose maximum is `kNone` must come without a delivery index; any other needs one from
// 1 to the maximum. With a maximum of 3, delivery 3 passes and 4 is too large. The missing index
// is tested before the range, so it gets its own error.
RuntimeFormalErrorEnum deliveryError(std::int32_t lieferung, std::int32_t maxUsb) {
    if (maxUsb == IndexCode::kNone) {
        return lieferung == IndexCode::kNone ? RuntimeFormalErrorEnum::None
                                             : RuntimeFormalErrorEnum::UsbAngegebenBeiMaxUsbNull;
    }
    if (lieferung == IndexCode::kNone) {
        return RuntimeFormalErrorEnum::KeinUsbAngegeben;
    }
    if (lieferung < 1) {
        return RuntimeFormalErrorEnum::ZuKleinerUsb;
    }
    return lieferung > maxUsb ? RuntimeFormalErrorEnum::ZuGrosserUsb : RuntimeFormalErrorEnum::None;
}

}  // namespace

FormalCheck::FormalCheck(const IMetaDataValidierung& meta, RuntimeState& store, IErgebnis& results,
                         const FormalReporter& reporter, ValidationLogger& logger, IDefdatenSteuernummer* defdaten)
    : meta_(meta),
      store_(store),
      results_(results),
      reporter_(reporter),
      logger_(logger),
      defdaten_(defdaten),
      characters_(meta.getErlaubteZeichenbereiche(), meta.getErlaubteZeichenfolgen(),
                  meta.isZeichenpruefungAbgeschaltet()) {}

std::int32_t FormalCheck::run() {
    const FormElement* element = nullptr;
    for (FeldWerteIteratorWrapper values(&logger_.getLogger(), store_.data().createIterator()); values.isValid();
         values.next()) {
        // The element found is kept for the following values of the same path. A path without an
        // element is looked up again for each of its values, since null also stands for "nothing
        // looked up yet".
        const IIdentifier& identifier = values.current();
        // The values of one path follow one another.
        if (element == nullptr || element->path != identifier.getPath()) {
            element = meta_.findElement(identifier.getPath());
        }
        if (element != nullptr && element->isField) {
            checkField(*element, identifier, values.getWert());
        } else if (element != nullptr && !meta_.isNichtZ47DV()) {
            // A group's value is taken only if the form is not `isNichtZ47DV`; otherwise it is
            // treated like an unknown path.
            checkGroup(*element, identifier, values.getWert());
        } else {
            store_.addUndefinedField(identifier);
        }
    }
    // Has to wait for the end of the loop, because the map of deliveries is filled there value by
    // value.
    storeDeliveries();
    store_.addIndexFieldDefaults();
    store_.markRejectedPresent();
    reportUndefinedFields();
    return keptFindings_;
}

void FormalCheck::checkField(const FormElement& field, const IIdentifier& identifier, std::string_view text) {
    // The delivery is tested only once the indices fit, so a value gets at most one of these
    // findings. A value that fails here is neither stored nor added to the rejected ones.
    if (!checkIndices(field, identifier) || !checkDelivery(field, identifier)) {
        return;
    }
    if (logger_.isTraceEnabled()) {
        logger_.trace("Field == " + store_.data().getIdentifierText(identifier));
    }
    if (skipsFormalCheck(field)) {
        // The placeholder replaces both texts, so what was delivered for such a field does not
        // reach the store.
        collect(field, identifier, FormatDefinitionString::kUncheckedText, FormatDefinitionString::kUncheckedText);
        return;
    }
    // A UTF-8 text never has more code points than bytes, so the cheap byte count spares most
    // texts the counting. A text of 60,000 two-byte characters has 120,000 bytes, yet passes with
    // its 60,000 code points.
    if (std::ssize(text) >= kTextLimit && utf8Length(text) >= kTextLimit) {
        reporter_.report(identifier, RuntimeFormalErrorEnum::WertZuLang);
        store_.addRejected(identifier);
        return;
    }
    // Declared outside the branch because `text` becomes a view into it and is used until the end
    // of the method. Only the pair "\r\n" is replaced; a lone "\r" stays and meets the character
    // test.
    std::string normalised;
    if (text.find('\r') != std::string_view::npos) {
        text = normalised = replaceAllOccurrences(text, "\r\n", "\n");
    }
    const ValidationOutcome outcome = checkValue(field.format, identifier, text);
    if (outcome == ValidationOutcome::Invalid) {
        store_.addRejected(identifier);
        return;
    }
    // Such a value has a finding but goes on to be converted and stored, unlike an invalid one,
    // which ends above.
    keptFindings_ += outcome == ValidationOutcome::InvalidButKept ? 1 : 0;
    const auto converted = field.format != nullptr ? field.format->convertIfNeeded(text, store_.presentation(),
                                                                                   Conversion::ToInternal, defdaten_)
                                                   : std::nullopt;
    // Without a format or a conversion, the internal text equals the delivered one, which already
    // has its line breaks replaced.
    collect(field, identifier, text, converted ? *converted : text);
}

void FormalCheck::checkGroup(const FormElement& group, const IIdentifier& identifier, std::string_view text) {
    // The indices are tested even for an empty text, so a wrong index is reported in any case. An
    // empty group text by itself is skipped without a finding.
    if (checkIndices(group, identifier) && !text.empty()) {
        collect(group, identifier, text, text);
    }
}

bool FormalCheck::checkIndices(const FormElement& element, const IIdentifier& identifier) const {
    const IndexSpan indices = identifier.getIndices();
    const IndexVector& limits = element.maxIndices;
    // The comparison with the limits and the access to `limits[position]` below rely on equal
    // counts.
    if (indices.size() != limits.size()) {
        reporter_.report(identifier, RuntimeFormalErrorEnum::FalscheAnzahlIndices,
                         {{"<fieldPathName>", identifier.getPath()},
                          {"<numberOfIndicesSpecified>", std::to_string(indices.size())},
                          {"<numberOfIndicesExpected>", std::to_string(limits.size())}});
        return false;
    }
    // An index below 1 takes precedence over one above its limit, wherever they stand. For indices
    // 5, 0 with limits 3, 9 the finding names the 0 at position 1, though the 5 comes first.
    // Without such an index, `mismatch` stops at the first index greater than its limit.
    const auto tooSmall = std::ranges::find_if(indices, [](std::int32_t index) { return index < 1; });
    const auto faulty =
        tooSmall != indices.end() ? tooSmall : std::ranges::mismatch(indices, limits, std::less_equal()).in1;
    if (faulty == indices.end()) {
        return true;
    }
    const auto position = static_cast<std::size_t>(faulty - indices.begin());
    reporter_.report(identifier, (faulty == tooSmall ? kTooSmall : kTooLarge).at(position, indices.size()),
                     {{"<groupName>", getPathPrefix(identifier.getPath(), position)},
                      {"<groupIndexSpecified>", std::to_string(*faulty)},
                      {"<maxGroupIndex>", std::to_string(limits[position])}});
    return false;
}

bool FormalCheck::checkDelivery(const FormElement& field, const IIdentifier& identifier) const {
    const RuntimeFormalErrorEnum error = deliveryError(identifier.getLieferung(), field.maxUsb);
    if (error != RuntimeFormalErrorEnum::None) {
        reporter_.report(identifier, error);
    }
    return error == RuntimeFormalErrorEnum::None;
}

ValidationOutcome FormalCheck::checkValue(const IFormatDefinition* format, const IIdentifier& identifier,
                                          std::string_view text) const {
    const auto reject = [&](RuntimeFormalErrorEnum error) {
        reporter_.report(identifier, error);
        return ValidationOutcome::Invalid;
    };
    // The tests run in a fixed order and the first fault ends them, so a text gets one finding
    // from here at most. The format sees only texts that are not empty, pass the character test
    // and have no blank at either end.
    if (text.empty()) {
        return reject(RuntimeFormalErrorEnum::FeldLeer);
    }
    if (!passesCharacterTest(format, text)) {
        return reject(RuntimeFormalErrorEnum::ZeichenNichtImZeichensatz);
    }
    if (startsWithBlank(text)) {
        return reject(RuntimeFormalErrorEnum::FuehrendesBlank);
    }
    if (endsWithBlank(text)) {
        return reject(RuntimeFormalErrorEnum::NachfolgendesBlank);
    }
    // An element without a format is held only to the general tests above.
    if (format == nullptr) {
        return ValidationOutcome::Valid;
    }
    return format->validate({.value = text,
                             .identifier = identifier,
                             .ergebnis = results_,
                             .reportSuppressed = !reporter_.errorRulesSelected(),
                             .darstellung = store_.presentation(),
                             .defdaten = defdaten_,
                             .logger = logger_,
                             .daten = store_.data()});
}

// The display texts of an enumeration need not keep to the character set.
bool FormalCheck::passesCharacterTest(const IFormatDefinition* format, std::string_view text) const {
    return characters_.test(text)
           || (store_.presentation().konvertiereEnumerationen() && format != nullptr
               && format->getFeldtyp() == "Enumeration");
}

void FormalCheck::collect(const FormElement& element, const IIdentifier& identifier, std::string_view deliveredText,
                          std::string_view internalText) {
    if (element.maxUsb == IndexCode::kNone) {
        store_.storeValue(element, IndexCode::kNone, identifier.getIndices(), deliveredText, internalText);
        return;
    }
    // The first value for an identifier stays: `try_emplace` leaves the entry alone on a repeat,
    // and the repeat is not registered either. Groups are kept in the map but not registered with
    // the delivery map.
    const RtInternalIdentifier internal(element, identifier.getLieferung(), IndexVector(identifier.getIndices()));
    if (deliveries_.try_emplace(internal, deliveredText, internalText).second && element.isField) {
        store_.deliveryMap().registerValue(internal, internalText);
    }
}

void FormalCheck::storeDeliveries() {
    for (const auto& [delivered, texts] : deliveries_) {
        // The delivery index as delivered is replaced here by the one that the delivery map
        // assigns.
        store_.storeValue(delivered.getElement(), store_.deliveryMap().internalOf(delivered), delivered.getIndices(),
                          texts.first, texts.second);
    }
}

void FormalCheck::reportUndefinedFields() const {
    for (const auto& [path, identifier] : store_.undefinedFields()) {
        // Gives one finding per noted path instead of one per occurrence. An identifier with
        // indices 2, 7 and delivery 1 is reported with "any" in all three places; without a
        // delivery, that part stays `kNone`.
        const IndexVector anywhere = IndexVector::filled(identifier.getIndices().size(), IndexCode::kAny);
        const bool hasDelivery = identifier.getLieferung() != IndexCode::kNone;
        reporter_.report(IdentifierView(path, anywhere, hasDelivery ? IndexCode::kAny : IndexCode::kNone),
                         RuntimeFormalErrorEnum::FeldUnbekannt);
    }
}

}  // namespace vestrarules_54_0
