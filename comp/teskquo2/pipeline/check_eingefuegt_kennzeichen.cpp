/*
 * Walks the values of a block and looks each one up in the form's metadata, failing the block if a
 * value sits in a field marked "J" or "P". The callback returns nothing, so a hit cannot stop the
 * walk and several such fields are each logged in one run.
 */
#include "comp/teskquo2/pipeline/check_eingefuegt_kennzeichen.h"

#include "comp/teskquo2/pipeline/value_walk.h"
#include "comp/teskquo2/quo_daten.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace tesk::quo2 {

namespace {

using vestrarules_54_0::FormElement;
using vestrarules_54_0::IIdentifier;

bool isInserted(const vestrarules_54_0::IMetaFeld& feld) {
    const std::string_view kennzeichen = feld.getSatz().eingefuegtKennzeichen;
    return kennzeichen == "J" || kennzeichen == "P";
}

}  // namespace

TeskErrorCode CheckEingefuegtKennzeichen::process(const IProcessingParameters& /*parameters*/, QUODaten& block,
                                                  const ProcessingContext& /*context*/, IResultSink& /*sink*/) {
    const vestrarules_54_0::IMetaDataValidierung& form = meta_.getValidierung();
    TeskErrorCode result = TESK_OK;
    const bool completed = walkValues(block, form, [&](const IIdentifier& identifier, const FormElement* element) {
        // A value without a matching field is only warned about and leaves the result as it is;
        // getMetaFeld is reached with a real field element.
        if (element == nullptr || !element->isField) {
            logLine(LogLevel::Warning, "Unbekanntes Feld \"", identifier.getPath(),
                    "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        } else if (isInserted(form.getMetaFeld(*element))) {
            logLine(LogLevel::Error, "Nutzdaten enthalten das Feld \"", identifier.getPath(),
                    R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
            result = TESK_IO_READER_UNERWARTETE_ELEMENTE;
        }
    });
    // A walk that did not complete outranks what was found up to then.
    return completed ? result : TESK_GLOBAL_INTERNER_FEHLER;
}

}  // namespace tesk::quo2
