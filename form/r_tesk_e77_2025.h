// The rule set of the form: its rules, run by the runtime's driver in the order of the form's sections.
// The entry object owns it. It is immutable, so threads may share it.
#pragma once

#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/rule_set_driver.h"

namespace tesk_e77_2025 {

class R_tesk_e77_2025 final : public vestrarules_54_0::RuleSetDriver {
public:
    explicit R_tesk_e77_2025(const vestrarules_54_0::IMetaDatenartVZApp& meta);
};

}  // namespace tesk_e77_2025
