// A receiver of findings that keeps them all, in the order of their arrival.
// Its creator owns it; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/ergebnis.h"
#include "rulesruntime/identifier.h"

namespace vestrarules_54_0 {

// Turns the three calls for reporting a finding into one list, with the severity recorded beside
// the texts. Each call passes through the same private method, which appends a copy, so the list
// keeps the order of the calls. Readers get the list itself and not a snapshot.
class ErgebnisFacade final : public IErgebnis {
public:
    struct Finding {
        std::string ruleNumber;
        Severity severity;
        std::string ruleName;
        std::string text;
        RtExternalIdentifier field;
    };

    void addInfo(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                 std::string_view text) override {
        add(Severity::Info, ruleName, ruleNumber, field, text);
    }
    void addHint(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                 std::string_view text) override {
        add(Severity::Hint, ruleName, ruleNumber, field, text);
    }
    void addError(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                  std::string_view text) override {
        add(Severity::Error, ruleName, ruleNumber, field, text);
    }

    /// Findings of every severity count.
    std::int32_t count() const override { return static_cast<std::int32_t>(findings_.size()); }
    // A later finding may make the vector grow, which invalidates references and iterators into
    // it, so finish reading before more is reported.
    const std::vector<Finding>& getFindings() const { return findings_; }

private:
    // The texts arrive as views and the field as a reference to an interface, so both are turned
    // into owned values that outlast the call. The parameters have the rule's name before its
    // number while `Finding` starts with the number; naming the members keeps the two strings from
    // being swapped.
    void add(Severity severity, std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
             std::string_view text) {
        findings_.push_back({.ruleNumber = std::string(ruleNumber),
                             .severity = severity,
                             .ruleName = std::string(ruleName),
                             .text = std::string(text),
                             .field = RtExternalIdentifier(field)});
    }

    std::vector<Finding> findings_;
};

}  // namespace vestrarules_54_0
