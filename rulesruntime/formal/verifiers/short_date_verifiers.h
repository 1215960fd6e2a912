// Dates with a two-digit year, as predefined field types.
// The verifiers hold no state; `getVerifier` hands out the one object of each, which threads may share.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"

namespace vestrarules_54_0 {

/// "MM.JJ".
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// "TT.MM.JJ". The year 00 is a leap year.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vestrarules_54_0
