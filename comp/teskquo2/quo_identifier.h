// The identity of one field occurrence, for the rule runtime and for the host's print engine, and its texts for
// messages. A plain value that owns its path and indices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "hostapi/print_identifier.h"
#include "rulesruntime/identifier.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

/// Compared and ordered like every `IIdentifier`.
class QUOIdentifier final : public vestrarules_54_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    static constexpr std::string_view kDefaultText = "DEFAULT";

    /// Throws `std::invalid_argument` if there is no index.
    QUOIdentifier(std::string path, vestrarules_54_0::IndexVector indices,
                  std::int32_t lieferung = vestrarules_54_0::IndexCode::kNone);
    /// Throws `std::invalid_argument` if there is no index.
    explicit QUOIdentifier(const IIdentifier& other);

    /// Every index is 1: one for each level of the path, or else exactly two.
    static QUOIdentifier firstOccurrence(std::string path, bool indexPerLevel = true);

    std::string_view getPath() const override { return path_; }
    vestrarules_54_0::IndexSpan getIndices() const override { return indices_; }
    std::int32_t getLieferung() const override { return lieferung_; }
    std::unique_ptr<IIdentifier> clone() const override;
    std::string_view getDefaultText() const override { return kDefaultText; }

private:
    std::string path_;
    vestrarules_54_0::IndexVector indices_;
    std::int32_t lieferung_;
};

/// Hands the identifier back, or throws `std::invalid_argument` if it has no index.
const vestrarules_54_0::IIdentifier& checkIndices(const vestrarules_54_0::IIdentifier& identifier);

/// "/Vorsatz[1]/StNr[1]"
std::string getPfadMitIndizes(const vestrarules_54_0::IIdentifier& identifier);
/// "StNr/1.1": the name with the first and the last index, and "@4" after it for delivery 4.
std::string getKurzText(const vestrarules_54_0::IIdentifier& identifier);
/// The last segment of the path.
std::string getFeldName(const vestrarules_54_0::IIdentifier& identifier);
/// The first segment of the path; empty unless another follows it.
std::string getErstesPfadElement(const vestrarules_54_0::IIdentifier& identifier);
/// The delivery index as the host is told it.
std::string getLieferungText(const vestrarules_54_0::IIdentifier& identifier);

/// Throws `std::runtime_error` if the form has no such field.
std::string getFeldPfadName(std::string_view feldName, const vestrarules_54_0::IMetaDatenartVZApp& meta);
/// The first occurrence of the field. Throws `std::runtime_error` if the form has no such field.
QUOIdentifier makeFeldIdentifier(std::string_view feldName, const vestrarules_54_0::IMetaDatenartVZApp& meta);

}  // namespace tesk::quo2
