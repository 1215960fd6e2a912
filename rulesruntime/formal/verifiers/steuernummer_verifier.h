// The thirteen-digit tax number: four digits of the tax office, "0", district, distinguishing number and check digit.
// The verifiers hold no state; `getVerifier` hands out the one object of each, which threads may share.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"

namespace vestrarules_54_0 {

/// Without definitions it tests the form alone, and the conversions throw `std::runtime_error`.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    /// Who issues a number: a tax office, or the federation, whose numbers begin with 91160.
    enum class Issuer { TaxOffice, Federation };

    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
    /// From the Land's layout, "@" and the Bundeslandnummer, such as "181/815/08155@91". A text without "@" is the
    /// caller's mistake and throws `std::runtime_error`.
    ConversionResult convertToInternal(std::string_view text, const IDefdatenSteuernummer* defdaten) const override;
    ConversionResult convertToPresentation(std::string_view value,
                                           const IDefdatenSteuernummer* defdaten) const override;

    /// Tests form, district, excluded patterns and check digit; without definitions every text passes. Throws
    /// `std::runtime_error` for malformed definitions.
    [[nodiscard]] static FeldtypFehlerId checkAgainstDefinitions(std::string_view value,
                                                                 const IDefdatenSteuernummer* defdaten, Issuer issuer,
                                                                 bool taxOfficeKnown);
};

/// A tax number that the federation issues. Without definitions every text passes.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vestrarules_54_0
