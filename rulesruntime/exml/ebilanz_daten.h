// The host's data of an E-Bilanz data type, shown to the rules in their spelling of the names.
// It lives for one check, on one thread, and borrows the data and the cache.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rulesruntime/daten.h"
#include "rulesruntime/exml/ebilanz_identifier.h"

namespace vestrarules_54_0 {

class EBilanzDaten final : public IDaten {
public:
    EBilanzDaten(const IDaten& daten, EBilanzIdentifierCache& cache) : daten_(daten), cache_(cache) {}

    std::string_view getWert(const IIdentifier& identifier) const override;
    std::string getIdentifierText(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// Always throws `std::runtime_error`.
    void addWert(const IIdentifier& identifier, std::string_view value) override;

private:
    const IDaten& daten_;
    EBilanzIdentifierCache& cache_;
};

}  // namespace vestrarules_54_0
