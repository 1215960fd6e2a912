/*
 * Runs the rule runtime's checks on one data block and condenses the findings into a single code.
 * It first sets up the run from the caller's wishes and the host's settings, then reports empty
 * groups if that check is on, and at last lets the validator work through its rules. Empty groups
 * go straight to the sink, other findings through the result adapter, so the final sum adds both
 * counts. The application conditions belong to the validator object and are bound to the current
 * block before the rules run.
 */
#include "comp/teskquo2/pipeline/quo_validator.h"

#include <exception>
#include <optional>
#include <utility>

#include <boost/date_time/posix_time/time_parsers.hpp>

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/host_settings.h"
#include "comp/teskquo2/pipeline/check_freigabedatum_pruefen.h"
#include "comp/teskquo2/pipeline/defdaten_steuernummer_impl.h"
#include "comp/teskquo2/pipeline/quo_daten_wrapper.h"
#include "comp/teskquo2/pipeline/quo_ergebnis_adapter.h"
#include "comp/teskquo2/pipeline/value_walk.h"
#include "comp/teskquo2/quo_daten.h"
#include "comp/teskquo2/quo_logger_adapter.h"
#include "rulesruntime/exceptions.h"
#include "rulesruntime/kv_validator.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/pruef_parameter.h"

namespace tesk::quo2 {

namespace {

using vestrarules_54_0::FormElement;
using vestrarules_54_0::IDaten;
using vestrarules_54_0::IIdentifier;
using vestrarules_54_0::IKVValidator;
using vestrarules_54_0::IMetaDatenartVZApp;
using vestrarules_54_0::PruefParameter;
using vestrarules_54_0::Regelart;

// A caller that wants neither hints nor errors still gets the error rules. Hints alone are run
// just when hints are wanted and errors are not.
Regelart selectRegelart(const IProcessingParameters& parameters) {
    if (!parameters.wantsHints()) {
        return Regelart::Errors;
    }
    return parameters.wantsErrors() ? Regelart::ErrorsAndHints : Regelart::Hints;
}

/// Empty if the host's settings name none.
std::string readTestDatum(plugin2::iface::IPluginContext& context) {
    // Missing settings and a missing entry both end in an empty string, which applyTestDatum takes
    // as no test date. The missing entry is logged as well.
    const plugin2::iface::IEinstellungen* const settings = getHostSettings(context);
    if (settings == nullptr) {
        return {};
    }
    const std::optional<std::string> testDatum = settings->getString(kSettingTestDatum);
    if (!testDatum) {
        logLine(LogLevel::Info, "Die Einstellung 'test.datum' ist unbekannt.");
    }
    return testDatum.value_or("");
}

// Sets the reference time of the run to the configured test date. With an empty date the run keeps
// its default.
TeskErrorCode applyTestDatum(const std::string& testDatum, bool isTestfall, PruefParameter& run) {
    if (testDatum.empty()) {
        return TESK_OK;
    }
    // Checked before the date is parsed, so a real case is refused even if the setting is
    // malformed.
    if (!isTestfall) {
        return fail(TESK_GLOBAL_ECHTFALL_NICHT_ERLAUBT,
                    "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
    }
    try {
        constexpr std::size_t kDateLength = 8;
        // Puts the "T" that the parser expects between date and time: "20240131120000" becomes
        // "20240131T120000". A value shorter than eight characters makes the second substr throw,
        // which the handler below turns into the same failure as an unparsable date.
        run.bezugszeitpunkt =
            boost::posix_time::from_iso_string(testDatum.substr(0, kDateLength) + "T" + testDatum.substr(kDateLength));
    } catch (const std::exception& error) {
        return fail(TESK_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG, "Fehler beim Auswerten des Test-Datums '", testDatum,
                    "': ", error.what());
    }
    return TESK_OK;
}

// Builds the finding by hand, because an empty group is found outside the rule runtime and does
// not pass through the result adapter.
void reportLeerenKontext(const QUODaten& block, const IIdentifier& group, IResultSink& sink) {
    const std::string name = block.getIdentifierText(group);
    const std::string firstIndex = std::to_string(group.getIndices().front());
    const std::string message = "Der Kontext '" + name + "' ist leer.";

    plugin2::iface::FormalError error;
    error.nutzdatenTicket = block.getNutzdatenTicket();
    error.feld = name;
    error.ersterIndex = firstIndex;
    error.regelname = "formalePruefung";
    error.fehlerKennung = "kontextLeer";
    error.text = message;
    sink.addFormalError(error);
    logLine(LogLevel::Info, message);
}

/// A group is among the values of a block only if it holds none itself. Answers how many were reported, or nothing
/// after a failure.
std::optional<std::int32_t> reportLeereKontexte(const QUODaten& block, const IMetaDatenartVZApp& meta,
                                                IResultSink& sink) {
    std::int32_t count = 0;
    const bool completed =
        walkValues(block, meta.getValidierung(), [&](const IIdentifier& identifier, const FormElement* element) {
            // Values whose path the form does not know have no element and are passed over here,
            // as are ordinary fields.
            if (element != nullptr && !element->isField) {
                reportLeerenKontext(block, identifier, sink);
                ++count;
            }
        });
    // An incomplete walk gives no count at all, so the caller cannot mistake a failure for zero
    // empty groups.
    return completed ? std::optional(count) : std::nullopt;
}

// Errors outrank hints: with 2 errors and 5 hints the answer is the error code, and the number of
// hints is not logged.
TeskErrorCode summarize(std::int32_t errors, std::int32_t hints) {
    if (errors > 0) {
        logLine(LogLevel::Info, "Es wurden ", errors, " Plausibilisierungsfehler gefunden");
        return TESK_GLOBAL_PRUEF_FEHLER;
    }
    if (hints > 0) {
        logLine(LogLevel::Info, "Es wurden ", hints, " Hinweise gefunden");
        return TESK_GLOBAL_HINWEISE;
    }
    logLine(LogLevel::Debug, "Beende Validierung: Keine Fehler gefunden");
    return TESK_OK;
}

}  // namespace

// Lets the schema version in the meta data decide about the check for empty groups. The other
// constructor leaves that choice to the caller.
QuoValidator::QuoValidator(const IKVValidator& validator)
    : QuoValidator(validator, isLeereKontextePruefungAktiv(validator.getMetaDatenartVZApp())) {}

QuoValidator::QuoValidator(const IKVValidator& validator, bool pruefeLeereKontexte)
    : validator_(validator), pruefeLeereKontexte_(pruefeLeereKontexte) {
    logLine(LogLevel::Debug, "Pruefung auf leere Kontexte explizit ",
            pruefeLeereKontexte ? "aktiviert" : "deaktiviert");
    // Registered in the constructor both ways of construction end in, so the condition is present
    // before the first block is processed.
    addApplikationsbedingung("TESK_DV_Freigabedatum_pruefen", makeCheckFreigabedatumPruefen());
}

// Takes ownership of the condition. To count for a block, it must be added before process is
// called for that block.
void QuoValidator::addApplikationsbedingung(std::string name, std::unique_ptr<QuoApplikationsbedingung> condition) {
    applikationsbedingungen_.add(std::move(name), std::move(condition));
}

TeskErrorCode QuoValidator::process(const IProcessingParameters& parameters, QUODaten& block,
                                    const ProcessingContext& context, IResultSink& sink) {
    QuoLoggerAdapter logger(context.getContext());
    DefdatenSteuernummerImpl steuernummern(context.getDefdaten());
    PruefParameter run;
    // The run keeps a pointer to a local object, so it must not be used beyond this call.
    run.steuernummerDefinitionen = &steuernummern;
    run.regelart = selectRegelart(parameters);
    const std::string testDatum = readTestDatum(context.getContext());
    if (const TeskErrorCode result = applyTestDatum(testDatum, parameters.isTestfall(), run); result != TESK_OK) {
        return result;
    }

    const IMetaDatenartVZApp& meta = validator_.getMetaDatenartVZApp();
    // With the check switched off the count is 0. The optional is empty just after a failed walk,
    // which ends the validation before any rule has run.
    const std::optional<std::int32_t> leereKontexte = pruefeLeereKontexte_ ? reportLeereKontexte(block, meta, sink) : 0;
    if (!leereKontexte) {
        return TESK_GLOBAL_INTERNER_FEHLER;
    }

    const QUODatenWrapper wrapper(block, meta);
    // The cast gives both branches the common base type, so the reference binds to the wrapper or
    // the block itself. The wrapper is built in either case but holds just references.
    const IDaten& view = pruefeLeereKontexte_ ? static_cast<const IDaten&>(wrapper) : block;
    QuoErgebnisAdapter ergebnis(parameters, block, view, meta, sink);
    // Has to come before checkAll: the conditions outlast this call, while parameters, block and
    // result adapter belong to it.
    applikationsbedingungen_.setKontext(parameters, block, context, ergebnis);
    try {
        // The rules get the block itself. The view with "x" for groups goes to the result adapter,
        // which reads index fields from it.
        validator_.checkAll(block, applikationsbedingungen_.byName(), ergebnis, run, logger);
    } catch (const vestrarules_54_0::ValidatorException& error) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Aufruf des Validators scheiterte: ", error.what());
    }
    // The adapter has not seen the empty groups, so they are added here: 2 rule errors and 1 empty
    // group count as 3 errors.
    return summarize(ergebnis.getErrorCount() + *leereKontexte, ergebnis.getHinweisAnzahl());
}

bool isLeereKontextePruefungAktiv(const IMetaDatenartVZApp& meta) {
    const std::string_view version = meta.getBeschreibung().eXMLSchemaSpecificationVersion;
    if (version.empty()) {
        logLine(LogLevel::Debug, "Keine E-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
    // The dot belongs to the comparison: "1.1" switches the check off, while "2.0" and also "10.0"
    // switch it on.
    const bool aktiv = !version.starts_with("1.");
    logLine(LogLevel::Debug, "E-XML Schemaversion ", version, ", Pruefung auf leere Kontexte ",
            aktiv ? "aktiv" : "inaktiv");
    return aktiv;
}

}  // namespace tesk::quo2
