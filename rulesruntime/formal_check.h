// The first phase of a validation: every delivered value is tested against the form, and either stored or reported.
// Lives for that one walk and borrows all that it works with from the check command.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "rulesruntime/formal_reporter.h"
#include "rulesruntime/internal_identifier.h"
#include "rulesruntime/legal_char_tester.h"

namespace vestrarules_54_0 {

class RuntimeState;
class ValidationLogger;

class FormalCheck {
public:
    FormalCheck(const IMetaDataValidierung& meta, RuntimeState& store, IErgebnis& results,
                const FormalReporter& reporter, ValidationLogger& logger, IDefdatenSteuernummer* defdaten);

    /// Answers the number of findings whose value was stored all the same.
    std::int32_t run();

private:
    void checkField(const FormElement& field, const IIdentifier& identifier, std::string_view text);
    void checkGroup(const FormElement& group, const IIdentifier& identifier, std::string_view text);
    bool checkIndices(const FormElement& element, const IIdentifier& identifier) const;
    bool checkDelivery(const FormElement& field, const IIdentifier& identifier) const;
    ValidationOutcome checkValue(const IFormatDefinition* format, const IIdentifier& identifier,
                                 std::string_view text) const;
    bool passesCharacterTest(const IFormatDefinition* format, std::string_view text) const;
    void collect(const FormElement& element, const IIdentifier& identifier, std::string_view deliveredText,
                 std::string_view internalText);
    void storeDeliveries();
    void reportUndefinedFields() const;

    const IMetaDataValidierung& meta_;
    RuntimeState& store_;
    IErgebnis& results_;
    const FormalReporter& reporter_;
    ValidationLogger& logger_;
    IDefdatenSteuernummer* defdaten_;
    LegalCharTester characters_;
    /// The values that have a delivery index. They wait until all deliveries are known and can be numbered.
    std::map<RtInternalIdentifier, std::pair<std::string, std::string>> deliveries_;
    std::int32_t keptFindings_ = 0;
};

}  // namespace vestrarules_54_0
