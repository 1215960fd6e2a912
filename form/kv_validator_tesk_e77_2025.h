// The entry object of form E77 for 2025, through which the plug-in frame reaches its meta data and its rules.
// It builds the rule set once, on first use, and keeps nothing of a run, so threads may share it.
#pragma once

#include "rulesruntime/kv_validator.h"
#include "rulesruntime/rule_set_entry.h"

namespace tesk_e77_2025 {

class KVValidator_tesk_e77_2025 final : public vestrarules_54_0::IKVValidator {
public:
    KVValidator_tesk_e77_2025() noexcept;

    /// An exception that ends the validation is logged and passes on.
    void checkAll(const vestrarules_54_0::IDaten& daten, const vestrarules_54_0::ApplicationConditions& conditions,
                  vestrarules_54_0::IErgebnis& ergebnis, const vestrarules_54_0::PruefParameter& parameters,
                  vestrarules_54_0::ILogger& logger) const override;
    const vestrarules_54_0::IMetaDatenartVZApp& getMetaDatenartVZApp() const override;
    boost::any getProperty(std::string_view key) const override;

private:
    vestrarules_54_0::RuleSetEntry entry_;
};

// For callers outside the frame, which has one entry object of its own.
extern "C" {
[[gnu::visibility("default")]] const KVValidator_tesk_e77_2025* ErzeugeKVValidator_tesk_e77_2025();
/// Ignores null.
[[gnu::visibility("default")]] void ReleaseKVValidator_tesk_e77_2025(const KVValidator_tesk_e77_2025* validator);
}

}  // namespace tesk_e77_2025
