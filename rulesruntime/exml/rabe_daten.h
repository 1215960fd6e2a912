// The references by which a data block points to receipts that the tax office may fetch (RABE).
// The data block owns them; one thread uses them at a time.
#pragma once

#include <memory>
#include <string_view>

#include "rulesruntime/daten.h"

namespace vestrarules_54_0 {

/// Walks the ReferenzIDs, which are its values, in the order of their identifiers.
using IRabeDatenIterator = IDatenIterator;

/// The texts handed out are valid while the data is unchanged.
class IRabeDaten {
public:
    virtual ~IRabeDaten() = default;

    /// Empty if the occurrence has none.
    virtual std::string_view getReferenzId(const IIdentifier& identifier) const = 0;
    virtual void setReferenzId(const IIdentifier& identifier, std::string_view referenzId) = 0;
    virtual std::string_view getRabeId() const = 0;
    virtual void setRabeId(std::string_view rabeId) = 0;
    virtual std::string_view getVerifikationsId() const = 0;
    virtual void setVerifikationsId(std::string_view verifikationsId) = 0;
    virtual std::unique_ptr<IRabeDatenIterator> getReferenzIds() const = 0;
};

}  // namespace vestrarules_54_0
