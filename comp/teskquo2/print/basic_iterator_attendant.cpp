/*
 * Writes the position of the walk and the content of each field into the engine's variables, from
 * which the layouts read. The begin methods store the current form, subdivision or row, so they
 * have to run before the fields they apply to. beginBlock and beginMzi also raise a flag that the
 * next processItem uses up to set the distance above the first field. processItem then stores the
 * codes, the receipt mark and the formatted value. The text look-ups for legal forms and religions
 * stand apart from this path and work on fixed tables.
 */
#include "comp/teskquo2/print/basic_iterator_attendant.h"

#include <algorithm>

#include "comp/teskquo2/print/formatter_registry.h"
#include "comp/teskquo2/print/key_texts.h"
#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "util/conversion.h"
#include "util/text.h"

namespace tesk::print2 {

using namespace businesslogic::formatter;

namespace {

constexpr std::string_view kVarAbstandPending = "setzeAbstandVorErstemFeld";
constexpr std::string_view kUnknownKey = "Schlüssel unbekannt";
constexpr std::string_view kOtherReligionKey = "10";

// Raises the flag that applyPendingAbstand looks for; 1 means that the next field is the first
// one.
void setzeAbstandVorErstemFeld(SimplyTypedMap& variables) {
    variables.setIntVariable(kVarAbstandPending, 1);
}

/// Only the first field of a block or row keeps a distance from what stands above it.
void applyPendingAbstand(FormatState& state, SimplyTypedMap& locals) {
    constexpr std::string_view kVarAbstand = "layout.pdf.zeilenabstand.erstesFeldImBlock";
    constexpr std::string_view kDefaultAbstand = "5";
    if (locals.getIntVariable(kVarAbstandPending) != 1) {
        return;
    }
    const std::optional<std::string> abstand = locals.getStringVariable(kVarAbstand);
    if (!abstand) {
        logLine(LogLevel::Debug, "Abstandswert nicht als Variable '", kVarAbstand,
                "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", kDefaultAbstand);
    }
    locals.setStringVariable("haru.platzDavor", abstand ? *abstand : kDefaultAbstand);
    // Without this reset the flag would stay at 1 and later fields would take the distance as
    // well.
    if (FormatStateVariables* const enclosing = state.getScopeVariables(Scope::Local)) {
        enclosing->setIntVariable(kVarAbstandPending, 0);
    }
}

void publishCode(SimplyTypedMap& locals, std::string_view variable, std::string_view code) {
    locals.setStringVariable(variable, code);
    logLine(LogLevel::Debug, "\t", variable, "\t:\t", code);
}

// A missing definition is logged and gives an empty mark, so the field is still printed.
std::string getRabeMarkierung(const SimplyTypedMap& locals) {
    const std::optional<std::string> mark = locals.getStringVariable("k_rabe_markierung");
    if (!mark) {
        logLine(LogLevel::Error, "Keine Definition fuer \"k_rabe_markierung\" gefunden");
    }
    return mark.value_or("");
}

std::string getVeranlagungszeitraum(FormatState& state) {
    const FormatStateVariables* const locals = state.getVariables(Scope::Local);
    return locals != nullptr ? locals->getText(kVarVeranlagungszeitraum) : "";
}

/// The field in which a religion that has no key of its own is named; empty if `fieldId` has none.
std::string getCompanionId(std::string_view fieldId) {
    constexpr std::size_t kIdLength = 7;
    constexpr std::size_t kStemLength = 5;
    if (fieldId.size() != kIdLength || !(fieldId.starts_with("01004") || fieldId.starts_with("01010"))) {
        return {};
    }
    // The last two digits decide: 02 and 10 to 21 have a companion whose number is higher by 20.
    // "0100402" leads to "0100422" and "0101010" to "0101030", while "0100403" has none. The sum
    // has two digits in each of these cases, so the result keeps the length of seven.
    const std::int32_t number = util::toIntOrDefault(fieldId.substr(kStemLength), 0);
    const bool hasCompanion = fieldId.ends_with("02") || (number >= 10 && number <= 21);
    return hasCompanion ? std::string(fieldId.substr(0, kStemLength)) + util::toString(number + 20) : "";
}

// A key counts as unknown if the table lacks it, if `year` lies before the row's first year, or if
// the text for that year is empty. The year kFirstYearOfNewReligionTexts itself already takes the
// new text.
std::string_view lookUpReligion(std::string_view key, std::int32_t year) {
    const auto* const row = std::ranges::find(kReligionTexts, key, &ReligionText::key);
    if (row == kReligionTexts.end() || year < row->firstYear) {
        return kUnknownKey;
    }
    const std::string_view text = year < kFirstYearOfNewReligionTexts ? row->oldText : row->newText;
    return text.empty() ? kUnknownKey : text;
}

}  // namespace

void BasicIteratorAttendant::beginVordruck(FormatState& state, std::string_view name, std::int32_t number) {
    if (FormatStateVariables* const locals = getVariables(state, Scope::Local)) {
        locals->setStringVariable(kVarVordruckNr, util::toString(number));
        locals->setStringVariable("vordruck.name", name);
    }
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState& state, std::int32_t usb) {
    if (FormatStateVariables* const locals = getVariables(state, Scope::Local)) {
        locals->setStringVariable(kVarAktuellerUsb, util::toString(usb));
    }
}

void BasicIteratorAttendant::beginBlock(FormatState& state) {
    if (FormatStateVariables* const locals = getLocalVariables(state)) {
        setzeAbstandVorErstemFeld(*locals);
    }
}

// Each row starts with its own distance, so the flag is raised here as well as in beginBlock.
void BasicIteratorAttendant::beginMzi(FormatState& state, std::int32_t mzi) {
    if (FormatStateVariables* const locals = getVariables(state, Scope::Local)) {
        locals->setStringVariable("mzibereich.aktuellerMZI", util::toString(mzi));
        setzeAbstandVorErstemFeld(*locals);
    }
}

// Fills the variables for one field. Without local variables there is nowhere to write, and the
// field is skipped before the pending distance is used up.
void BasicIteratorAttendant::processItem(FormatState& state, const DataField& field) {
    FormatStateVariables* const locals = getLocalVariables(state);
    if (locals == nullptr) {
        return;
    }
    logLine(LogLevel::Debug, "Befuellung des Contexts mit Context-ID=", locals->getContextId(),
            "mit Werten aus Feld mit Kennung = ", field.getFeldkennung());
    applyPendingAbstand(state, *locals);

    locals->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
    // The variable for this code is written only if the field has one; otherwise this method
    // leaves it as it was.
    if (field.hasSachbereich()) {
        publishCode(*locals, getPrintOutput_VAR_FIELD_SB(), field.getSachbereich());
    } else {
        logLine(LogLevel::Debug, "Kein Sachbereich fuer Feld mit ID=", field.getFeldkennung(), " gesetzt");
    }
    // Written for every field, so that a field without a mark replaces the mark of an earlier one
    // with empty text.
    locals->setStringVariable(getPrintOutput_VAR_FIELD_RABEMARKIERUNG(),
                              field.isRabeMarkiert() ? getRabeMarkierung(*locals) : "");

    // One formatter call yields both texts: the one for the value itself and the one printed with
    // the code number.
    const FormattedValue value = formatFieldValue(state, field);
    locals->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value.text);
    if (field.hasKennzahl()) {
        publishCode(*locals, getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
        locals->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), value.kennzahlText);
    } else {
        logLine(LogLevel::Debug, "Keine Kennzahl fuer Feld mit ID=", field.getFeldkennung(), " gesetzt");
    }
}

std::string_view BasicIteratorAttendant::getRechtsformText(const DataField& field) {
    // A value that is no number is looked up as key 0 and gives the unknown text unless the table
    // has a row for 0.
    const std::int32_t key = util::toIntOrDefault(field.getWert(), 0);
    const auto* const row = std::ranges::find(kRechtsformTexts, key, &RechtsformText::key);
    return row != kRechtsformTexts.end() ? row->text : kUnknownKey;
}

// Without the data service the answer is empty, even for a key that the table knows. Key "10" is
// answered by the companion field if the data set has it; otherwise, and for the other keys, the
// table decides.
std::string BasicIteratorAttendant::getReligionText(FormatState& state, const DataField& field, std::int32_t year) {
    const DataSetServiceTesKDataImpl* const service = getDataSetService(state);
    if (service == nullptr) {
        return {};
    }
    logLine(LogLevel::Debug, "Veranlagerungszeitraum fuer Religion: ", year);
    logLine(LogLevel::Debug, "Religionskey wird ersetzt");
    if (field.getWert() == kOtherReligionKey) {
        logLine(LogLevel::Debug, "freieReligionField gelesen.");
        // getCompanionId expects the bare seven-character number, so the path in front of it is
        // cut off first.
        const std::string companionId = getCompanionId(util::utf8str::substringAfterLast(field.getFeldkennung(), "/"));
        if (const std::optional<std::string> named = readDataSetField(*service, companionId)) {
            return *named;
        }
    }
    return std::string(lookUpReligion(field.getWert(), year));
}

// A missing store is logged but not treated as a failure, so callers must test for null before
// they write.
FormatStateVariables* BasicIteratorAttendant::getVariables(FormatState& state, Scope scope) {
    FormatStateVariables* const variables = state.getVariables(scope);
    if (variables == nullptr) {
        logLine(LogLevel::Error, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                " nicht zugreifen - wird ignoriert!");
    }
    return variables;
}

DataSetServiceTesKDataImpl* BasicIteratorAttendant::getDataSetService(FormatState& state) {
    return findDataSetService(state, "wird ignoriert");
}

FormattedValue BasicIteratorAttendant::formatFieldValue(FormatState& state, const DataField& field) {
    const Formatter& formatter = FormatterRegistry::instance().getFormatter(field.getFeldformat());
    FieldContext context{.field = field, .state = state, .veranlagungszeitraum = getVeranlagungszeitraum(state)};
    // Formatting goes on without the service; `daten` then keeps its default, and only the value
    // and its surroundings reach the formatter.
    if (DataSetServiceTesKDataImpl* const service = getDataSetService(state)) {
        context.daten = service->getPrintDaten();
    } else {
        logLine(LogLevel::Error, "DataSetService nicht gefunden - wird ignoriert");
    }
    return formatter.format(context);
}

}  // namespace tesk::print2
