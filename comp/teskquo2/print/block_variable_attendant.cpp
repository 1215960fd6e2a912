/*
 * Replaces placeholders in block texts by values from the data, in two stages. contextReady only
 * collects the contexts whose text needs it, because the row indices are not taken from the
 * context but from the local variables of a field. The next processItem that finds local variables
 * and data fills in all collected texts and empties the list; until then they stay pending. Each
 * text goes through a pass for values and then one for indices, which looks only at the template's
 * own text and not at inserted values.
 */
#include "comp/teskquo2/print/block_variable_attendant.h"

#include <optional>
#include <utility>

#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "comp/teskquo2/quo_identifier.h"
#include "util/concat.h"
#include "util/conversion.h"
#include "util/text.h"

namespace tesk::print2 {

using plugin2::iface::IPrintDaten;
using quo2::QUOIdentifier;
using vestrarules_54_0::IndexCode;
using vestrarules_54_0::IndexVector;

namespace {

constexpr std::string_view kVarBlockText = "block.text";

void logMissingValue(std::string_view name) {
    logLine(LogLevel::Error, "Kein Wert für Variablenersetzung im Blocktext vorhanden! (", name, ")");
}

/// The index of the current field on a level counted from 1.
std::int32_t getFieldIndex(const SimplyTypedMap& locals, std::size_t level) {
    // Levels count from 1 but the variables from 0, so level 2 reads the variable with suffix 1.
    // Level 0 and a missing variable both give 1.
    return level == 0 ? 1 : locals.getIntVariable(util::concat(kVarFeldIndex, util::toString(level - 1))).value_or(1);
}

// A name without a leading slash is relative to the context's "kontext". If that is missing, the
// error is logged and the name is placed directly below the root.
std::string toAbsolutePath(std::string_view name, const FormatContext& context) {
    if (name.starts_with('/')) {
        return std::string(name);
    }
    const std::optional<std::string> kontext = context.getStringVariable("kontext");
    if (!kontext) {
        logLine(LogLevel::Error, "Kein Kontext für Variablenersetzung im Blocktext vorhanden! (", name, ")");
    }
    return util::concat(kontext.value_or(""), "/", name);
}

/// The display text of the occurrence that lies in the same rows as the current field.
std::optional<std::string> getWertFuerPfad(const IPrintDaten& daten, const std::string& path,
                                           const SimplyTypedMap& locals) {
    // One index per slash: "/A/B/C" gets three. The first two follow the current field's rows, and
    // the last stays 1.
    IndexVector indices = IndexVector::filled(util::utf8str::countChar(path, "/"), 1);
    for (std::size_t level = 1; level < indices.size(); ++level) {
        indices[level - 1] = getFieldIndex(locals, level);
    }
    std::string display = daten.getOberflaechenwert(path, daten.getWert(QUOIdentifier(path, std::move(indices))));
    if (display.empty()) {
        logMissingValue(path);
        // Answering nothing, rather than empty text, makes fillPlaceholders stop at this
        // placeholder.
        return std::nullopt;
    }
    return display;
}

/// For data types whose occurrences have just two indices.
std::string getWertFuerVordruck(const IPrintDaten& daten, std::string_view name, const FormatContext& context) {
    std::optional<std::string> path = daten.getFeldPfad(name);
    if (!path) {
        logMissingValue(name);
        // Empty text counts as an answer, so the placeholder vanishes and the later ones are still
        // filled, unlike in getWertFuerPfad.
        return {};
    }
    // Without a usable number the first form is taken, and no subdivision.
    const std::int32_t vordruck = util::toLongOrDefault(context.getText(kVarVordruckNr), 1);
    const std::int32_t usb = util::toLongOrDefault(context.getText(kVarAktuellerUsb), IndexCode::kNone);
    return std::string(daten.getWert(QUOIdentifier(std::move(*path), {vordruck, 1}, usb)));
}

/// What a heading says of a partner besides the number, if the data names the partner.
std::string getPartnerNote(const IPrintDaten& daten, std::string_view number) {
    const std::string_view name = daten.getWert(QUOIdentifier(util::concat("/_Beteiligter_/", number), {1, 1}));
    return name.empty() ? "" : util::concat(" (", name, ")");
}

// The current field must lie under `group`, since only then do its row indices apply to the group.
// The number of slashes gives the level: "/A/B" asks for level 2.
std::optional<std::int32_t> getGroupIndex(const IPrintDaten& daten, std::string_view group,
                                          const SimplyTypedMap& locals) {
    if (!daten.isZ47DV()) {
        logLine(LogLevel::Error, "Keine Ersetzung von Indexvariablen bei dieser Datenart!");
        return std::nullopt;
    }
    if (!locals.getText(kVarFeldKennung).starts_with(group)) {
        logLine(LogLevel::Error, "Indexkontext im Feld passt nicht zum Blockkontext (", group, ")");
        return std::nullopt;
    }
    return getFieldIndex(locals, util::utf8str::countChar(group, "/"));
}

/// A stretch of the template's text and the value that was put behind it.
struct Piece {
    // Points into the template, which therefore has to outlive the piece.
    std::string_view text;
    std::string inserted;
};

/// Cuts the text at its placeholders, up to the first for which `resolve` answers nothing.
template <typename Resolve>
std::vector<Piece> fillPlaceholders(std::string_view text, const util::RegexPattern& pattern, const Resolve& resolve) {
    std::vector<Piece> pieces;
    for (util::RegexMatcher matcher(pattern, text); matcher.find(); text = matcher.textAfterMatch()) {
        std::optional<std::string> value = resolve(matcher.group(1));
        if (!value) {
            break;
        }
        pieces.push_back({matcher.textBeforeMatch(), std::move(*value)});
    }
    // The rest keeps the placeholder that failed and everything behind it. With P for a
    // placeholder, "aPbPc" whose first P gives 1 and whose second fails becomes "a" with "1" and
    // then "bPc" with nothing.
    pieces.push_back({text, {}});
    return pieces;
}

}  // namespace

void BlockVariableAttendant::contextReady(FormatState& /*state*/, const std::shared_ptr<FormatContext>& context) {
    const std::string text = context->getText(kVarBlockText);
    // The plain search for "$" spares most texts without placeholders the regular expression.
    if (util::utf8str::contains(text, "$") && util::RegexMatcher(triggerPattern_, text).find()) {
        pending_.push_back(context);
    }
}

void BlockVariableAttendant::processItem(FormatState& state, const DataField& /*field*/) {
    const FormatStateVariables* const locals = getLocalVariables(state);
    if (locals == nullptr || pending_.empty()) {
        return;
    }
    DataSetServiceTesKDataImpl* const service = state.getService(DataSetServiceTesKDataImpl::getDataSetServiceName());
    const IPrintDaten* const daten = service != nullptr ? service->getPrintDaten() : nullptr;
    if (daten == nullptr) {
        logLine(LogLevel::Error, "Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden.");
        // The list is left as it is, so a later field tries again.
        return;
    }
    // An entry goes only after its text has been written back; `context` refers to it until then.
    for (; !pending_.empty(); pending_.pop_back()) {
        FormatContext& context = *pending_.back();
        context.setStringVariable(kVarBlockText, substitute(context, *locals, *daten));
    }
}

std::string BlockVariableAttendant::substitute(const FormatContext& context, const SimplyTypedMap& locals,
                                               const IPrintDaten& daten) const {
    std::string partnerNotes;
    const auto resolveValue = [&](std::string_view name) -> std::optional<std::string> {
        if (!daten.isZ47DV()) {
            return getWertFuerVordruck(daten, name, context);
        }
        std::optional<std::string> display = getWertFuerPfad(daten, toAbsolutePath(name, context), locals);
        // Only the relative name "Beteiligter" collects a note; the displayed number serves as the
        // key to the partner's name.
        if (display && name == "Beteiligter") {
            partnerNotes += getPartnerNote(daten, *display);
        }
        return display;
    };
    // Outlives the single pieces, because the index pass starts anew for each one. After the first
    // failure all later index placeholders stay as they stand, and the error is logged once per
    // text.
    bool hasIndexFailed = false;
    const auto resolveIndex = [&](std::string_view group) -> std::optional<std::string> {
        const std::optional<std::int32_t> index = hasIndexFailed ? std::nullopt : getGroupIndex(daten, group, locals);
        hasIndexFailed = !index;
        return index ? std::optional(util::toString(*index)) : std::nullopt;
    };

    // Held in a local because the pieces below are views into it.
    const std::string text = context.getText(kVarBlockText);
    std::string result;
    for (const Piece& piece : fillPlaceholders(text, valuePattern_, resolveValue)) {
        for (const Piece& part : fillPlaceholders(piece.text, indexPattern_, resolveIndex)) {
            result.append(part.text).append(part.inserted);
        }
        result += piece.inserted;
    }
    // Partner names follow at the very end of the text, not behind their numbers.
    return result + partnerNotes;
}

}  // namespace tesk::print2
