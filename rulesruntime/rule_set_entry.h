// What a form's entry object does for any form: it builds the form's meta data and rule set once, on first use, and
// runs one validation of one data block through them. It keeps nothing of a run, so threads may share it.
#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "rulesruntime/applikationsbed.h"

namespace vestrarules_54_0 {

class IErgebnis;
class IMetaDatenartVZApp;
class IValidatorIntern;
struct PruefParameter;

class RuleSetEntry {
public:
    /// What is particular to the form. It lives as long as the library.
    struct Form {
        const IMetaDatenartVZApp& (*meta)();
        std::unique_ptr<const IValidatorIntern> (*makeRules)(const IMetaDatenartVZApp& meta);
        /// The error line of an exception that ends a validation; the exception's text follows it.
        std::string_view unexpectedFailure;
        /// The error line of an exception that is no `std::exception`.
        std::string_view unknownFailure;
    };

    explicit RuleSetEntry(const Form& form) noexcept;
    ~RuleSetEntry();
    RuleSetEntry(const RuleSetEntry&) = delete;
    RuleSetEntry& operator=(const RuleSetEntry&) = delete;

    /// An exception that ends the validation is logged and passes on. One that arises while the rule set is built
    /// passes unlogged, and the next call builds again.
    void checkAll(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis,
                  const PruefParameter& parameters, ILogger& logger) const;
    /// The form's meta data, or for a data type whose element names the rules spell differently from the host, the
    /// host's view of it.
    const IMetaDatenartVZApp& getMetaDatenartVZApp() const;

private:
    struct Parts;

    const Parts& init() const;

    const Form& form_;
    mutable std::once_flag initFlag_;
    mutable std::unique_ptr<const Parts> parts_;
};

}  // namespace vestrarules_54_0
