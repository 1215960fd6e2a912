// The countries whose VAT identification numbers come in several kinds, such as for companies and for persons.
// The validators are constants, which the registry hands out and threads may share.
#pragma once

#include <span>

#include "rulesruntime/formal/verifiers/ust_id_nr_validator.h"

namespace vestrarules_54_0 {

[[nodiscard]] std::span<const IUstIdNrValidator* const> getSpecialUstIdNrValidators();

}  // namespace vestrarules_54_0
