// The predefined field types that name a Land or a tax office, which only the host's definitions can confirm.
// The verifiers hold no state; `getVerifier` hands out the one object of each, which threads may share.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"

namespace vestrarules_54_0 {

/// The two-letter code of a Land. Without definitions every text passes.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The four-digit tax office number. Without definitions every text passes.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The file number of a criminal case: tax office, "D", eleven digits and a check digit. Without definitions every
/// tax office passes.
class StrafAzVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vestrarules_54_0
