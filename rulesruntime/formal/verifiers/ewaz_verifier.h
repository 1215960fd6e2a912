// The file number of a unit-value assessment (Einheitswert-Aktenzeichen): tax office, a marker digit, the file and a
// check digit. The verifier holds no state; `getVerifier` hands out its one object, which threads may share.
#pragma once

#include <string_view>

#include "rulesruntime/formal/verifiers/feldtyp_vordefiniert.h"
#include "rulesruntime/pattern_matcher.h"

namespace vestrarules_54_0 {

/// Without definitions every operation throws `std::invalid_argument`.
class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehlerId validate(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
    /// From the Land's layout, "@" and the Land's code, such as "16/123/45678@BE".
    ConversionResult convertToInternal(std::string_view text, const IDefdatenSteuernummer* defdaten) const override;
    /// Writes no separators.
    ConversionResult convertToPresentation(std::string_view value,
                                           const IDefdatenSteuernummer* defdaten) const override;
};

/// The pattern of a mask, in which "Z" is a digit, "B" a capital letter and "-" an optional separator, while digits,
/// "@" and "|" stand for themselves. Any other character throws `std::domain_error`.
[[nodiscard]] const FullMatchPattern& expandPseudoRegex(std::string_view mask);

}  // namespace vestrarules_54_0
