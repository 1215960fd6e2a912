/*
 * Finds texts in the constant catalogue and renames their placeholders before handing them out.
 * Runtime errors are fetched directly by id, errors of predefined types by a search for key and
 * id. Checks at compile time make both ways reliable: the first needs ids without gaps in
 * ascending order, the second needs at most one fitting entry. UtilFehlerLookup takes the finished
 * text and cuts off the leading reference to a field.
 */
#include "rulesruntime/formal/fehler_lookup.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "rulesruntime/formal/fehlertexte.h"
#include "rulesruntime/text_functions.h"
#include "util/concat.h"

namespace vestrarules_54_0 {
namespace {

using fehlertexte::kPredefinedTypeErrors;
using fehlertexte::kRuntimeErrors;
using fehlertexte::PredefinedTypeError;

// Counts up from 1 and compares each entry's id with the count, so a gap, a duplicate or a swap
// fails. The lambda holds the counter by reference, so it goes on counting even if the algorithm
// copies the lambda. UngueltigerWert has to remain the last entry.
constexpr bool listsEveryRuntimeErrorInOrder() {
    std::int32_t expected = 0;
    return std::ranges::all_of(
               kRuntimeErrors,
               [&](const auto& entry) { return entry.id == static_cast<RuntimeFormalErrorEnum>(++expected); })
           && kRuntimeErrors.back().id == RuntimeFormalErrorEnum::UngueltigerWert;
}

// An entry fits if the key is equal and the id is either the same or the marker for keys without
// ids. Both the search and the compile-time check use this one rule, so they cannot drift apart.
constexpr bool answers(const PredefinedTypeError& entry, std::string_view errorKey, std::int32_t fehlerId) {
    return entry.errorKey == errorKey
           && (entry.fehlerId == fehlerId || entry.fehlerId == fehlertexte::ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
}

// Each entry fits its own key and id, so exactly one match means that no other entry competes. A
// key with one entry for 705 and another with the marker would give two matches for 705 and stop
// the build.
constexpr bool isUnambiguous(const PredefinedTypeError& error) {
    const auto competes = [&](const auto& entry) { return answers(entry, error.errorKey, error.fehlerId); };
    return std::ranges::count_if(kPredefinedTypeErrors, competes) == 1;
}

// getEntry computes the index from the id and depends on this.
static_assert(listsEveryRuntimeErrorInOrder(), "Every RuntimeFormalErrorEnum needs one text, in the order of the ids.");
// Thanks to this the search may stop at its first match, and the order of the entries has no
// influence on the answer.
static_assert(std::ranges::all_of(kPredefinedTypeErrors, isUnambiguous),
              "A key has either one text for all of its ids or one text for each.");

const fehlertexte::RuntimeError& getEntry(RuntimeFormalErrorEnum id) {
    // Id 3 stands at index 2. Id 0 and negative ids become very large unsigned numbers here, so
    // the one comparison below refuses them as well as ids that are too high.
    const std::size_t index = static_cast<std::size_t>(id) - 1;
    if (index >= kRuntimeErrors.size()) {
        throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(static_cast<std::int32_t>(id)) + "'\n");
    }
    return kRuntimeErrors[index];
}

}  // namespace

std::string DefaultFehlerLookup::getText(RuntimeFormalErrorEnum id) const {
    // None has no entry and has to be answered first, as getEntry would throw for it.
    return id == RuntimeFormalErrorEnum::None ? std::string() : convertFehlertextPlaceholders(getEntry(id).errorText);
}

// Empty for None, and also for entries whose text serves several keys, so an empty key does not
// mean that there was no error.
std::string_view DefaultFehlerLookup::getErrorKey(RuntimeFormalErrorEnum id) const {
    return id == RuntimeFormalErrorEnum::None ? std::string_view() : getEntry(id).errorKey;
}

std::string DefaultFehlerLookup::getText(std::string_view errorKey, std::int32_t fehlerId) const {
    // Id 0 means no error and gives the empty text for any key, even one that the catalogue lacks.
    if (fehlerId == 0) {
        return {};
    }
    for (const PredefinedTypeError& entry : kPredefinedTypeErrors) {
        // For a key without ids of its own any other id finds the same text. For a key with ids,
        // such as 601 to 604 for the IBAN, an id outside its entries ends in the exception below.
        if (answers(entry, errorKey, fehlerId)) {
            return convertFehlertextPlaceholders(entry.errorText);
        }
    }
    throw std::runtime_error(tesk::util::concat("Unbekannte Kombination aus errorKey '", errorKey, "' und fehlerId '",
                                                std::to_string(fehlerId), "'\n"));
}

std::string UtilFehlerLookup::getText(std::string_view errorKey, std::int32_t fehlerId) const {
    // The qualified call reaches the base version; a plain call would come back to this override
    // and recurse. Unknown combinations therefore throw here too.
    std::string text = DefaultFehlerLookup::getText(errorKey, fehlerId);
    const std::size_t colon = text.find(':');
    // Both conditions are needed. A text such as "Das Datum im Feld ... (Erforderliches Format:
    // MM.JJ)." has a colon but a different beginning, and cutting it would leave just "MM.JJ).".
    // The text for the test identification number begins with "Feld" but has no colon and stays
    // whole.
    if (text.starts_with("Feld") && colon != std::string::npos) {
        // Cuts through the first colon and the white space after it, so "Feld '...': Ungültige
        // IBAN: Der angegebene ..." becomes "Ungültige IBAN: Der angegebene ...", with the later
        // colon kept. If nothing but white space followed, the text would become empty.
        text.erase(0, text.find_first_not_of(" \t\n\v\f\r", colon + 1));
    }
    return text;
}

// The runtime text for an invalid value is recognised by its whole wording, not by its id. Any
// other text goes through the list of placeholder names, and a placeholder missing from that list
// stays in the text unchanged.
std::string convertFehlertextPlaceholders(std::string_view text) {
    // This text stands in for those of the form, and so takes their placeholder.
    if (text == getEntry(RuntimeFormalErrorEnum::UngueltigerWert).errorText) {
        // Just the bracketed name is exchanged and the dollar signs around it stay, which gives
        // "Das Feld '$Feld$' enthält einen ungültigen Wert."
        return replaceAllOccurrences(text, "<FeldName>", "Feld");
    }
    std::string converted(text);
    // Each step works on the result of the one before, so an internal name must not contain a
    // catalogue name that comes later in the list.
    for (const auto& [inCatalogue, internal] : fehlertexte::kPlaceholderNames) {
        if (converted.find(inCatalogue) != std::string::npos) {
            converted = replaceAllOccurrences(converted, inCatalogue, internal);
        }
    }
    return converted;
}

}  // namespace vestrarules_54_0
