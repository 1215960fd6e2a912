// VAT identification numbers, as predefined field types.
// The verifiers hold no state; `getVerifier` hands out the one object of each, which threads may share.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"

namespace vestrarules_54_0 {

/// A number of a member state of the EU or of the United Kingdom, with its two-letter prefix.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The nine digits of a German number, without prefix.
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vestrarules_54_0
