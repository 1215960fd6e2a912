// The receiver of a validation's findings, which reach it one by one as they arise.
// The caller of the validation owns it; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <string_view>

namespace vestrarules_54_0 {

class IIdentifier;

enum class Severity : std::int32_t { Error = 0, Hint = 1, Info = 2 };

class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addInfo(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                         std::string_view text) = 0;
    virtual void addHint(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                         std::string_view text) = 0;
    virtual void addError(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& field,
                          std::string_view text) = 0;
    /// The findings so far that count against going on after the formal check.
    virtual std::int32_t count() const = 0;
};

}  // namespace vestrarules_54_0
