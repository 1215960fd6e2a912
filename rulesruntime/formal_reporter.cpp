/*
 * Turns an error id into key and text, fills in the placeholders and the field's name, and passes
 * the finding to the result sink. Every route ends in `reportFormalFindingQuietly`; the others add
 * the catalogue lookup or a log line before it.
 */
#include "rulesruntime/formal_reporter.h"

#include "rulesruntime/daten.h"
#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {

void FormalReporter::reportFormalFinding(const IIdentifier& field, std::string_view key, std::string_view text) const {
    // The level is asked first so that the line is not put together in vain.
    if (errorRulesSelected_ && logger_.isInfoEnabled()) {
        logger_.info("Feld <" + daten_.getIdentifierText(field) + "> hat formalen Fehler " + std::string(key) + ": "
                     + std::string(text));
    }
    reportFormalFindingQuietly(field, key, text);
}

void FormalReporter::reportFormalFindingQuietly(const IIdentifier& field, std::string_view key,
                                                std::string_view text) const {
    // The sink function is called even without selected error rules and learns of that through its
    // last argument.
    reportFormalError(results_, key, field, insertFieldName(text, daten_, field), !errorRulesSelected_);
}

void FormalReporter::report(const IIdentifier& field, RuntimeFormalErrorEnum id, MessageParameters parameters) const {
    using enum RuntimeFormalErrorEnum;
    const std::string text = fillPlaceholders(getFormalErrorText(id), parameters);
    if (id == ZuKleineLfdNummer || id == ZuKleineKontextnummer || id == ZuKleineZeile || id == ZuKleinerUsb) {
        reportFormalFindingQuietly(field, getFormalErrorKey(id), text);
    } else {
        reportFormalFinding(field, getFormalErrorKey(id), text);
    }
}

}  // namespace vestrarules_54_0
