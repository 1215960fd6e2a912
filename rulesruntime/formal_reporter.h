// Hands the formal errors that the runtime itself finds to the result sink, provided error rules are selected.
// Lives for one validation and borrows all that it works with.
#pragma once

#include <string_view>

#include "rulesruntime/formal/formal_errors.h"

namespace vestrarules_54_0 {

class FormalReporter {
public:
    FormalReporter(IErgebnis& results, const IDaten& daten, ILogger& logger, bool errorRulesSelected)
        : results_(results), daten_(daten), logger_(logger), errorRulesSelected_(errorRulesSelected) {}

    bool errorRulesSelected() const { return errorRulesSelected_; }

    void reportFormalFinding(const IIdentifier& field, std::string_view key, std::string_view text) const;
    /// Without a line in the log.
    void reportFormalFindingQuietly(const IIdentifier& field, std::string_view key, std::string_view text) const;
    /// With the catalogue's key and text. Indices below their range are reported quietly.
    void report(const IIdentifier& field, RuntimeFormalErrorEnum id, MessageParameters parameters = {}) const;

private:
    IErgebnis& results_;
    const IDaten& daten_;
    ILogger& logger_;
    bool errorRulesSelected_;
};

}  // namespace vestrarules_54_0
