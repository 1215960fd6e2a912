// Bank identifiers (ISO 9362) and account numbers (ISO 13616), as predefined field types.
// The verifiers hold no state; `getVerifier` hands out the one object of each, which threads may share.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"

namespace vestrarules_54_0 {

/// A BIC of a country that the tax administration serves.
class BICVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// An IBAN of a country that the tax administration serves.
class IBANVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// An IBAN of any country. Where the country's structure is not known, the check digits alone decide.
class IBANinternationalVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// ISO 7064 MOD 97-10. Letters count the same in either case; any other character but a digit fails.
[[nodiscard]] bool checkIbanMod97(std::string_view iban);

}  // namespace vestrarules_54_0
