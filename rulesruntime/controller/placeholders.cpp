// The placeholders by which a message names fields, values and indices.

#include <algorithm>

#include "rulesruntime/daten.h"
#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/meta/formal_ungueltig_exception.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_feld.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "rulesruntime/pattern_matcher.h"
#include "rulesruntime/pruef_parameter.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

// Fills in message templates, in which the text between two "$" signs is a placeholder. The
// template is cut at the signs, and each placeholder goes by its form to one of three resolvers:
// for an index, for the key of an instance, or for a field. References to fields are parsed and
// followed to their first occurrence under the current iteration state, whose values come from the
// store. What cannot be resolved to an index shows as "?".
constexpr std::string_view kValueSuffix = ".Wert";
constexpr std::string_view kMappingArrow = "->";
constexpr std::string_view kIndexFieldPrefix = "index(";

// Only the instances 1 and 2 have a name. For others the view is empty, and the placeholder
// vanishes from the message.
std::string_view personOfInstance(std::int32_t instance) {
    switch (instance) {
        case 1:
            return "steuerpflichtige Person/Ehemann/Person A";
        case 2:
            return "Ehefrau/Person B";
        default:
            return {};
    }
}

}  // namespace

std::string MainValidatorController::resolvePlaceholders(std::string_view message, const IterationState& state) {
    std::string text;
    bool isPlaceholder = false;
    // Pieces alternate between plain text and placeholder, beginning with text: "Sum $a$ of $b$"
    // gives "Sum ", a, " of ", b and an empty rest. The alternation relies on empty pieces being
    // kept. After an unpaired sign the rest counts as a placeholder.
    for (const std::string_view piece : splitByChar(message, '$')) {
        if (isPlaceholder) {
            text += resolvePlaceholder(piece, state);
        } else {
            text += piece;
        }
        isPlaceholder = !isPlaceholder;
    }
    return text;
}

std::string MainValidatorController::resolvePlaceholder(std::string_view placeholder, const IterationState& state) {
    // Two signs in a row stand for one literal "$". The test precedes the trimming, so blanks
    // between the signs do not count as this case.
    if (placeholder.empty()) {
        return "$";
    }
    placeholder = trimSet(placeholder, " ");
    if (placeholder == "#LfdNr.AnlageNBez") {
        return std::string(personOfInstance(state.getIndex(1)));
    }
    if (placeholder == "#Usb") {
        return store().deliveryMap().externalText(state.getIndex(0));
    }
    // Has to follow the two fixed names above, which also begin with "#" and would otherwise be
    // read as index expressions.
    if (placeholder.starts_with('#')) {
        return resolveIndex(placeholder.substr(1), state);
    }
    return placeholder.starts_with(kIndexFieldPrefix) ? resolveIndexField(placeholder, state)
                                                      : resolveField(placeholder, state);
}

// Takes the range as the reference spans it, without capping it to the stored data, so a field
// without a value still gets an identifier.
RtInternalIdentifier MainValidatorController::firstOccurrence(std::string_view reference, const IterationState& state) {
    return FieldRefIteration(parseFieldRef(meta(), reference), state, *this).firstIdentifier();
}

// "3+2" shifts the last index, "0" is the index of the first layer, and a reference gives its occurrence's last index.
std::string MainValidatorController::resolveIndex(std::string_view expression, const IterationState& state) {
    static const FullMatchPattern kShift(R"(\d+[+-]\d+)");
    if (kShift.matches(expression)) {
        // The digits before the sign only mark the form and are not used. With the last index 4,
        // "3+2" gives 4 + 2 = 6, and "3-5" gives -1, which is raised to 0.
        const std::int64_t shift = parseDecimalLong(expression.substr(expression.find_first_of("+-")));
        return std::to_string(std::max<std::int64_t>(state.getLastIndex() + shift, 0));
    }
    if (!expression.empty() && trimLeftSet(expression, "0123456789").empty()) {
        // Slot 0 of the indices is not a layer, hence the added 1. With three slots, "1" reads
        // slot 2, while "2" would need slot 3 and gives "?".
        const std::size_t layer = static_cast<std::size_t>(parseDecimalLong(expression)) + 1;
        return layer < state.getIndices().size() ? std::to_string(state.getIndex(layer)) : "?";
    }
    // The identifier may carry a semantic index, so the store first turns it into a counted one.
    const std::int32_t index =
        store().resolveSemanticIdentifier(firstOccurrence(expression, state)).getIndices().back();
    return index == IndexCode::kUnresolved ? "?" : std::to_string(index);
}

// "index(X).Wert" and "index(X)->Category" show the key of the instance that the rule has reached.
std::string MainValidatorController::resolveIndexField(std::string_view placeholder, const IterationState& state) {
    const std::string_view argument = placeholder.substr(kIndexFieldPrefix.size());
    const IMetaFeld& metaField = meta().getMetaFeld(argument.substr(0, argument.find(')')));
    const FormElement& field = metaField.getElement();
    std::string_view key = state.getSemanticValue();
    if (key.empty()) {
        IndexVector indices = sliceIndices(state.getIndices(), 1, field.layerCount() + 1);
        // The state has no key of its own here, so the key is read from the store, at last index 1
        // and with the outer indices of the current state.
        indices.back() = 1;
        key = store().getText({field, IndexCode::kNone, std::move(indices)});
    }
    if (!key.empty() && placeholder.ends_with(kValueSuffix)) {
        // A key that does not fit its format must not stop the message, so it is shown as nothing.
        try {
            return metaField.konvertiereWert(key, parameters().darstellungsParameter, true,
                                             parameters().steuernummerDefinitionen);
        } catch (const FormalUngueltigException&) {
            return {};
        }
    }
    const std::size_t arrow = placeholder.find(kMappingArrow);
    return std::string(arrow == std::string_view::npos
                           ? key
                           : displayTextOfValue(field, key, placeholder.substr(arrow + kMappingArrow.size())));
}

// A plain reference gives the field's name, still between "$" signs so that the host can find it.
std::string MainValidatorController::resolveField(std::string_view placeholder, const IterationState& state) {
    const bool wantsValue = placeholder.ends_with(kValueSuffix);
    // The suffix is not part of the reference and has to go before parsing. Without it, removing 0
    // characters leaves the placeholder as it is.
    placeholder.remove_suffix(wantsValue ? kValueSuffix.size() : 0);
    const RtInternalIdentifier identifier = firstOccurrence(placeholder, state);
    if (wantsValue) {
        const std::string_view text = store().getDeliveredText(identifier);
        const IFormatDefinition* format = identifier.getElement().format;
        // An empty value is shown the way its format writes emptiness. A field without a format
        // stays empty.
        return text.empty() && format != nullptr ? format->getEmptyValueText(store().presentation())
                                                 : std::string(text);
    }
    if (placeholder.find(kMappingArrow) != std::string_view::npos) {
        return std::string(store().getText(identifier));
    }
    // These signs survive because resolvePlaceholders appends the result without splitting it
    // again.
    return '$' + store().data().getIdentifierText(reported(identifier)) + '$';
}

}  // namespace vestrarules_54_0
