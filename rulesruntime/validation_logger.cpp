/*
 * Builds the lines about rules and timing and writes them through the wrapped logger. The public
 * methods here test the trace flag themselves; the private writers rely on their inline callers
 * having done so.
 */
#include "rulesruntime/validation_logger.h"

#include <string>

#include "rulesruntime/daten.h"

namespace vestrarules_54_0 {

void ValidationLogger::logRuleNotEvaluated(std::string_view ruleName, std::string_view reason) {
    // Trace output is the switch, although the line itself goes out at info level.
    if (traceEnabled_) {
        info("Regel <" + std::string(ruleName) + "> wird nicht ausgewertet. " + std::string(reason));
    }
}

void ValidationLogger::logRuleFires(std::string_view ruleName, const IIdentifier& identifier, const IDaten& daten) {
    if (traceEnabled_) {
        info("Regel '" + std::string(ruleName) + "' feuert fuer '" + daten.getIdentifierText(identifier) + "'");
    }
}

void ValidationLogger::writeRuleChecked(std::string_view ruleName) {
    trace("Regel '" + std::string(ruleName) + "' wird geprueft.");
}

void ValidationLogger::writeElapsed(std::string_view key, std::int32_t index, TimeMark start) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(startTimer() - start);
    std::string line(key);
    // Key "R", index 3 and 1500 microseconds give "R(3): 1500 microsec"; index 1 gives "R: 1500
    // microsec".
    if (index != 1) {
        line += '(' + std::to_string(index) + ')';
    }
    trace(line + ": " + std::to_string(elapsed.count()) + " microsec");
}

}  // namespace vestrarules_54_0
