// Hands the findings of an E-Bilanz data type on to the host, with their fields in the host's spelling.
// It lives for one check, on one thread, and borrows the receiver and the cache.
#pragma once

#include <cstdint>
#include <string_view>

#include "rulesruntime/ergebnis.h"
#include "rulesruntime/exml/ebilanz_identifier.h"

namespace vestrarules_54_0 {

class EBilanzErgebnis final : public IErgebnis {
public:
    EBilanzErgebnis(IErgebnis& ergebnis, EBilanzIdentifierCache& cache) : ergebnis_(ergebnis), cache_(cache) {}

    void addInfo(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                 std::string_view text) override {
        ergebnis_.addInfo(ruleName, ruleNumber, cache_.lookUp(field).getExternal(), text);
    }
    void addHint(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                 std::string_view text) override {
        ergebnis_.addHint(ruleName, ruleNumber, cache_.lookUp(field).getExternal(), text);
    }
    void addError(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                  std::string_view text) override {
        ergebnis_.addError(ruleName, ruleNumber, cache_.lookUp(field).getExternal(), text);
    }
    std::int32_t count() const override { return ergebnis_.count(); }

private:
    IErgebnis& ergebnis_;
    EBilanzIdentifierCache& cache_;
};

}  // namespace vestrarules_54_0
