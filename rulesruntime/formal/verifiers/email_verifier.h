// E-mail addresses, as a predefined field type.
// The verifiers hold no state; `getVerifier` hands out the one object of each, which threads may share.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"

namespace vestrarules_54_0 {

/// An ASCII address whose domain ends in a known top-level domain. The field's format tests the length.
class EMailVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vestrarules_54_0
