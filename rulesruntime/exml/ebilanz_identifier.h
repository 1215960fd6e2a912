// The element names of the E-Bilanz data types hold "." and ":", which their rules spell "__pt" and "__co". These are
// the two spellings of an occurrence. A cache belongs to one check and is not synchronised.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "rulesruntime/identifier.h"

namespace vestrarules_54_0 {

/// The annotation by which a data type asks for the E-Bilanz adapters.
inline constexpr std::string_view kEBilanzAnnotation = "_Cpp_point_colon_instead_substitute";

std::string toRuleName(std::string_view name);
std::string toHostName(std::string_view name);

/// An occurrence in the host's spelling.
using EBilanzExternalIdentifier = RtExternalIdentifier;

/// An occurrence in the spelling of the rules, which also knows the host's.
class EBilanzIdentifier final : public IIdentifier {
public:
    /// `identifier` may be in either spelling.
    explicit EBilanzIdentifier(const IIdentifier& identifier);

    std::string_view getPath() const override { return path_; }
    IndexSpan getIndices() const override { return external_.getIndices(); }
    std::int32_t getLieferung() const override { return external_.getLieferung(); }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<EBilanzIdentifier>(*this); }

    const EBilanzExternalIdentifier& getExternal() const { return external_; }

private:
    std::string path_;
    EBilanzExternalIdentifier external_;
};

/// Keeps the translated identifiers alive for as long as the check runs.
class EBilanzIdentifierCache {
public:
    /// An `EBilanzIdentifier` is its own answer.
    const EBilanzIdentifier& lookUp(const IIdentifier& identifier);

private:
    std::map<EBilanzExternalIdentifier, EBilanzIdentifier> entries_;
};

}  // namespace vestrarules_54_0
