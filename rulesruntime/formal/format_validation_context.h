// What a format is given to test one field text, and what it answers.
// The context lives on the caller's stack for one call and owns nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace vestrarules_54_0 {

class DarstellungsInformation;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ILogger;

enum class ValidationOutcome : std::int32_t {
    Valid = 0,
    /// Reported; the caller drops the value.
    Invalid = 1,
    /// Reported, but the caller stores the value: a tax identification number that is meant for tests.
    InvalidButKept = 2,
};

struct FormatValidationContext {
    std::string_view value;
    const IIdentifier& identifier;
    IErgebnis& ergebnis;
    /// The outcome is decided as usual, but nothing reaches the sink.
    bool reportSuppressed;
    /// Also tells the date formats the tax year.
    const DarstellungsInformation& darstellung;
    /// Null for a caller that has no tax-number definitions.
    IDefdatenSteuernummer* defdaten;
    ILogger& logger;
    /// Names the field in messages.
    const IDaten& daten;
};

}  // namespace vestrarules_54_0
