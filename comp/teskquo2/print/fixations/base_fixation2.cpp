// The variables on the tax case and the print itself. Those on senders and periods are in base_fixation2_sender.cpp.
#include "comp/teskquo2/print/fixations/base_fixation2.h"

#include <algorithm>

#include "comp/teskquo2/print/pdf_file_name.h"
#include "comp/teskquo2/print/print_variables.h"
#include "comp/teskquo2/print/state_access.h"
#include "comp/teskquo2/quo_daten.h"
#include "hostapi/print/print_exception.h"
#include "util/concat.h"
#include "util/conversion.h"
#include "util/tesk_date.h"
#include "util/text.h"

namespace tesk::print2::businesslogic {

using namespace plugin2::iface;
using namespace util::utf8str;
using util::concat;

namespace {

// Used as it stands for the whole text, and with ".1", ".2" and so on for its single sentences.
constexpr std::string_view kVarBeschreibung = "export.block103031.beschreibung";

// The code goes into a variable for conditions or templates to read, the notice into one beside
// it. For an error the notice is logged as well.
struct PrintModeTexts {
    std::string_view code;
    std::string_view notice;
    bool isError = false;
};

PrintModeTexts getTexts(PrintMode mode) {
    switch (mode) {
        case PrintMode::Unknown:
            return {"UNKNOWN", "Unbekannter Druckmodus", true};
        case PrintMode::Preview:
            return {"PREVIEW", "*** Vorschau ***"};
        case PrintMode::Live:
            return {"LIVE", " "};
        case PrintMode::Debug:
            return {"DEBUG", "*** Debugversion ***"};
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new enumerator has no text yet.
    return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
}

void setUnlessEmpty(SimplyTypedMap& variables, std::string_view name, std::string_view text) {
    // An empty text leaves the variable as it was, so one that was never set stays unset and
    // hasVariable can tell the difference.
    if (!text.empty()) {
        variables.setStringVariable(name, text);
    }
}

void logVersandart(const IPrintDaten& daten) {
    logLine(LogLevel::Debug,
            "Steuerfall Versandart: ", daten.getProcessingParameters().getSenderInfo().getVersandart());
}

/// A closing block prints its text sentence by sentence.
void exportSentences(std::string_view text, SimplyTypedMap& exportVariables) {
    // Numbers start at 1. "Eins. Zwei. Drei" gives "Eins." in .1, "Zwei." in .2 and "Drei" in .3.
    // Each full stop followed by a blank divides, even in an abbreviation: "z. B. hier" becomes
    // three parts.
    for (std::size_t number = 1;; ++number) {
        const std::string variable = concat(kVarBeschreibung, ".", util::toString(number));
        const std::size_t point = text.find(". ");
        // The rest without a further divider is the last sentence. An empty text also ends here
        // and sets .1 to the empty text.
        if (point == std::string_view::npos) {
            exportVariables.setStringVariable(variable, text);
            return;
        }
        // The full stop stays with its sentence and the blank is dropped: in "Eins. Zwei" it
        // stands at 4, so five characters are stored and six removed.
        exportVariables.setStringVariable(variable, text.substr(0, point + 1));
        text.remove_prefix(point + 2);
    }
}

}  // namespace

void BaseFixation2::evaluate(FormatState& state, const SimplyTypedMap& fixationVariables,
                             SimplyTypedMap& exportVariables) {
    // All three sources are checked before the first variable is written, so an exception from
    // these checks leaves both maps untouched.
    DataSetServiceTesKDataImpl* const service = getDataSetService(state);
    if (service == nullptr) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen");
    }
    const IPrintDaten* const daten = service->getPrintDaten();
    if (daten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine TesKData Anbindung? Klasse nicht funktionsfaehig - "
            "BaseFixation wird abgebrochen");
    }
    FormatStateVariables* const globals = state.getVariables(Scope::Global);
    if (globals == nullptr) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
    }
    const ISenderInfo& taxCase = daten->getProcessingParameters().getSenderInfo();
    // The signature state goes into the global variables first, so that onClientMode and
    // onServerMode, which exportOperatingMode calls, can already read it.
    exportSignatureState(*globals, *daten);
    exportTestCase(taxCase, exportVariables);
    exportOperatingMode(*globals);
    exportProgramVersion(*daten, *globals, exportVariables);
    exportHashCode(taxCase.getHashCode(), exportVariables);
    exportTransmissionTime(taxCase, exportVariables);
    // Both calls do the same work on different lists; the last argument tells exportDataField
    // whether the field is optional.
    exportFieldVariables(state, fixationVariables, exportVariables, "feldvariablen.feldids", false);
    exportFieldVariables(state, fixationVariables, exportVariables, "feldvariablen.feldids.optional", true);
    exportDebugVariables(*service, getPrintMode(*globals), exportVariables);
    exportPrintMode(getPrintMode(*globals), exportVariables);
    exportVariables.setStringVariable(kVarCopyright, "");
}

void BaseFixation2::exportTaxOfficeName(const IPrintDaten& daten, SimplyTypedMap& exportVariables) {
    // If the payload is of another type, the variable is not set at all, which differs from the
    // fallback to the office's number below.
    const auto* const block = dynamic_cast<const quo2::QUODaten*>(&daten.getNutzdatenblock());
    if (block == nullptr) {
        logLine(LogLevel::Error, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    // Begins as the recipient's number and is replaced by a name only if the lookup succeeds.
    std::string name = block->getEmpfaenger();
    // The lookup is made only for the recipient id "F". Any other id takes the same path as an
    // unknown number: an error is logged and the number is exported.
    if (const auto office =
            block->getEmpfaengerId() == "F" ? daten.getDefdaten().getFinanzamtDaten(name) : std::nullopt) {
        // The blank is added only with a second line, so a name of one line gets none at its end.
        name = concat(office->nameLine1, office->nameLine2.empty() ? "" : " ", office->nameLine2);
    } else {
        logLine(LogLevel::Error, "Kann Namen fuer Finanzamt mit Nr=", name, " nicht ermitteln - vermerke Nummer");
    }
    exportVariables.setStringVariable("export.meta.finanzamtname", name);
}

void BaseFixation2::exportTaxpayerNames(const DataSetServiceTesKDataImpl& service,
                                        const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables) {
    const std::string surnameId = fixationVariables.getText("feldid.stpfl1.nachname");
    const std::string firstNameId = fixationVariables.getText("feldid.stpfl1.vorname");
    // A form that names neither field has no such names to export, so it ends here without an
    // error.
    if (surnameId.empty() && firstNameId.empty()) {
        return;
    }
    // Each value brings its own leading blank, so a missing part leaves no gap. "Muster" and "Eva"
    // join to " Muster Eva", which is then trimmed to "Muster Eva".
    const auto afterBlank = [&service](std::string_view fieldId) {
        const std::optional<std::string> value = readDataSetField(service, fieldId);
        return value ? " " + *value : "";
    };
    std::string names(trim(afterBlank(surnameId) + afterBlank(firstNameId)));
    if (!names.empty()) {
        const std::string second = afterBlank(fixationVariables.getText("feldid.stpfl2.nachname"))
                                   + afterBlank(fixationVariables.getText("feldid.stpfl2.vorname"));
        // The second person's text still has its leading blank, so "Muster Eva" and " Muster Max"
        // give "Muster Eva und Muster Max".
        names += second.empty() ? "" : " und" + second;
    } else if (fixationVariables.getText("stpfl.name.optional") != kJa) {
        logLine(LogLevel::Error, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", surnameId,
                "< oder >", firstNameId, "< muss im Nutzdatensatz vorhanden sein.");
        return;
    }
    exportVariables.setStringVariable("export.steuernamen", trim(names));
}

void BaseFixation2::exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exportVariables) {
    exportVariables.setStringVariable("export.meta.unterfallart", unterfallart);
}

void BaseFixation2::exportSignatureBlock(bool isAuthenticated, bool isSigned, const SignatureBlockNames& names,
                                         const SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables) {
    std::string text;
    // The first flag chooses the pair of texts and whether a signature line is exported, the
    // second the long or the short text of that pair.
    if (isAuthenticated) {
        text = fixationVariables.getText(isSigned ? names.authenticatedLong : names.authenticatedShort);
        // The question goes to the export variables, not the global ones, so whatever marks a
        // closing block has to be exported before this call.
        if (hasClosingBlock(exportVariables)) {
            exportSentences(text, exportVariables);
            // The sentences are in the numbered variables now, so the unnumbered one gets only a
            // dash and the text is not held twice.
            text = "-";
        }
    } else {
        text = fixationVariables.getText(isSigned ? names.unauthenticatedLong : names.unauthenticatedShort);
        exportVariables.setStringVariable("export.block1030.unterschriftlinie",
                                          fixationVariables.getText(names.signatureLine));
    }
    exportVariables.setStringVariable(kVarBeschreibung, text);
}

void BaseFixation2::exportOutputFileName(const IProcessingParameters& parameters, std::string_view zeitraum,
                                         std::string_view nameStem, SimplyTypedMap& exportVariables) {
    // The parts are joined without separators, so any wanted between them must be in the parts:
    // "2023", "_x" and "Form" give "2023_xForm_Preview.pdf" for a preview.
    const std::string name = concat(zeitraum, parameters.getSenderInfo().getFileNameTag(), nameStem,
                                    parameters.isPreviewPrint() ? "_Preview" : "", ".pdf");
    exportVariables.setStringVariable("teskprint.output.filename", quo2::toBareFileName(name));
}

bool BaseFixation2::isSigned(const IPrintDaten& daten) {
    logVersandart(daten);
    // The sender's authentication alone decides; the Versandart is only logged.
    return daten.getProcessingParameters().getSenderInfo().isAuthenticated();
}

std::string BaseFixation2::formatVersion(std::string_view version) {
    // The part after the last comma is dropped first, then commas become points and blanks go:
    // "43, 2, 4, 0" becomes "43, 2, 4", then "43. 2. 4", then "43.2.4".
    return eraseAll(replaceAll(substringBeforeLast(version, ","), ",", "."), " ");
}

std::string_view BaseFixation2::displayPluginName(std::string_view name) {
    constexpr std::string_view kPrefix = "check";
    // The prefix is matched with its case, so "checkX" gives "X" while "CheckX" stays whole. The
    // result is a view into the argument and must not outlive it.
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

void BaseFixation2::exportSignatureState(FormatStateVariables& globals, const IPrintDaten& daten) {
    const bool signedCase = isSigned(daten);
    // The first value wins: one set beforehand, or by an earlier evaluation, is kept even if it
    // differs from this case.
    if (const std::optional<std::string> state = globals.getStringVariable(kVarIstSigniert)) {
        logLine(LogLevel::Debug, "Ausdruck gilt bereits als signiert: ", *state);
        return;
    }
    logVersandart(daten);
    globals.setStringVariable(kVarIstSigniert, signedCase ? kJa : kNein);
    logLine(LogLevel::Debug, signedCase ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestCase(const ISenderInfo& taxCase, SimplyTypedMap& exportVariables) {
    const std::string testmerker = taxCase.getTestmerker();
    exportVariables.setStringVariable("datensatz.testmerker", testmerker);
    logLine(LogLevel::Debug, "Testmerker: ", testmerker);
    logLine(LogLevel::Debug, "Hersteller: ", taxCase.getHersteller());
    // An empty marker, "0" and nine zeros mean a real case; any other text, such as "1", makes it
    // a test case. The marker itself is exported in every case.
    const bool isTestCase = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    logLine(LogLevel::Debug, isTestCase ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exportVariables.setStringVariable("export.steuerfall.istTestfall", isTestCase ? kJa : kNein);
}

void BaseFixation2::exportOperatingMode(FormatStateVariables& globals) {
    constexpr std::int32_t kServer = 1;
    constexpr std::int32_t kClient = 2;
    // A mode already set is kept, and then neither hook is called, so across repeated evaluations
    // on the same variables they run at most once.
    if (globals.hasVariable(kVarBetriebsmodus)) {
        return;
    }
    const bool isGiven = globals.hasVariable(kOperatingModeVariable);
    if (!isGiven) {
        logLine(LogLevel::Warning, "Betriebsmodus per Variable ", kOperatingModeVariable,
                " NICHT angegeben - Annahme: Client - Betrieb");
    }
    // Without a given mode the client is assumed. A given text that is not a number becomes 0 and
    // so ends as unknown, not as client: "1" is server, "2" client, "3" or "abc" unknown.
    const std::int32_t mode = isGiven ? util::toIntOrDefault(globals.getText(kOperatingModeVariable), 0) : kClient;
    if (mode == kServer) {
        globals.setStringVariable(kVarBetriebsmodus, kBetriebsmodusServer);
        // The hooks run after the variable is set, so an overriding form finds the mode in place.
        // For an unknown mode there is no hook.
        onServerMode(globals);
    } else if (mode == kClient) {
        globals.setStringVariable(kVarBetriebsmodus, kBetriebsmodusClient);
        onClientMode(globals);
    } else {
        globals.setStringVariable(kVarBetriebsmodus, kBetriebsmodusUnbekannt);
        logLine(LogLevel::Error, "Unbekannter Betriebsmodus von teskprint: ", mode);
    }
    if (isGiven) {
        logLine(LogLevel::Debug, "TesKPrint Betriebsmodus: ", globals.getText(kVarBetriebsmodus));
    }
}

void BaseFixation2::exportProgramVersion(const IPrintDaten& daten, const FormatStateVariables& globals,
                                         SimplyTypedMap& exportVariables) {
    setUnlessEmpty(exportVariables, "export.meta.fusstext", daten.getProcessingParameters().getFooterText());
    exportVariables.setStringVariable(
        "export.meta.programmversion",
        concat("gedruckt mit TesK-Print ", formatVersion(globals.getText(kEngineVersionVariable)), "/",
               displayPluginName(globals.getText(kVarPluginName)), " ",
               formatVersion(globals.getText(kVarPluginVersion))));
}

void BaseFixation2::exportHashCode(std::string_view hashCode, SimplyTypedMap& exportVariables) {
    setUnlessEmpty(exportVariables, "export.hashcode", hashCode);
}

void BaseFixation2::exportTransmissionTime(const ISenderInfo& taxCase, SimplyTypedMap& exportVariables) {
    const std::optional<util::TeskDate> time = util::parseCompactDateTime(taxCase.getUebermittlungszeitpunkt());
    // A time that is missing or cannot be parsed leaves both variables unset.
    if (!time) {
        logLine(LogLevel::Debug, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    // Date and time of day go into separate variables, such as "05.03.2024" and "14:30:00", so
    // that a template can place them apart.
    setUnlessEmpty(exportVariables, kVarUebermittlungsdatum, time->format("%d.%m.%Y"));
    setUnlessEmpty(exportVariables, "export.meta.datenuebermittlung.zeit", time->format("%H:%M:%S"));
}

void BaseFixation2::exportFieldVariables(FormatState& state, const SimplyTypedMap& fixationVariables,
                                         SimplyTypedMap& exportVariables, std::string_view listName, bool optional) {
    const std::string list = fixationVariables.getText(listName);
    const std::string prefix = fixationVariables.getText("prefix.feldvariablen");
    for (const std::string_view fieldId : splitAny(list, ",")) {
        // Empty entries are passed over, so "a,,b" exports two fields. With the prefix "feld."
        // they become "feld.a" and "feld.b".
        if (!fieldId.empty()) {
            exportDataField(state, fieldId, exportVariables, concat(prefix, fieldId), optional);
        }
    }
}

void BaseFixation2::exportDebugVariables(const DataSetServiceTesKDataImpl& service, PrintMode mode,
                                         SimplyTypedMap& exportVariables) {
    constexpr std::string_view kBaseName = "TeskPrintDebugVariable";
    // Fields can set variables under names of their own choosing here, which is kept to the debug
    // mode.
    if (mode != PrintMode::Debug) {
        logLine(
            LogLevel::Debug,
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }
    // The fields are numbered from 1 and the first missing number ends the loop: with .1, .2 and
    // .4 present, .4 is not read.
    for (std::size_t number = 1;
         const auto field = service.getDataField(concat(kBaseName, ".", util::toString(number))); ++number) {
        const DataItemDataField* const item = asDataItemField(*field);
        if (item == nullptr) {
            // A field of another type is skipped, but the count goes on to the next number.
            continue;
        }
        const std::span<const Property> properties = item->getDataItem();
        // The property named like the base name holds the name of the variable to set; the field's
        // Wert supplies its value.
        const auto property = std::ranges::find(properties, kBaseName, &Property::name);
        // The type is tested before std::get, which would throw for a property that holds
        // something other than text.
        if (property != properties.end() && std::holds_alternative<std::string_view>(property->value)) {
            exportVariables.setStringVariable(std::get<std::string_view>(property->value), field->getWert());
        } else {
            logLine(LogLevel::Error, "Bei Feld mit ID >", kBaseName, "< ist die Eigenschaft >", field->getFeldkennung(),
                    "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
        }
    }
}

void BaseFixation2::exportPrintMode(PrintMode mode, SimplyTypedMap& exportVariables) {
    const PrintModeTexts texts = getTexts(mode);
    if (texts.isError) {
        // The error does not stop the print: the code and the notice are still exported below, so
        // the printout can show the problem.
        logLine(LogLevel::Error, texts.notice);
    }
    exportVariables.setStringVariable("export.druckmodus", texts.code);
    exportVariables.setStringVariable("export.druckmodus.hinweis", texts.notice);
}

}  // namespace tesk::print2::businesslogic
