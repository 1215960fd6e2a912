// All rules of the form, written down once for each rule set that is built.
// The caller owns them; they are immutable.
#pragma once

#include "rulesruntime/notation/rule_book.h"

namespace tesk_e77_2025 {

vestrarules_54_0::notation::Rules writeRules(const vestrarules_54_0::IMetaDataValidierung& meta);

}  // namespace tesk_e77_2025
