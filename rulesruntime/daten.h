// The field values of one data block, as the rule runtime reads and the payload reader fills them.
// The caller of a validation owns the data; one thread uses it at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rulesruntime/identifier.h"

namespace vestrarules_54_0 {

/// Walks the values in the order of their identifiers. Usable while the data is unchanged.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    virtual bool isValid() const = 0;
    virtual void next() = 0;
    /// Valid until the iterator moves on.
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string_view getWert() const = 0;
};

class IDaten {
public:
    virtual ~IDaten() = default;

    /// Empty if there is no such value. Valid while the data is unchanged.
    virtual std::string_view getWert(const IIdentifier& identifier) const = 0;
    /// How messages name the occurrence.
    virtual std::string getIdentifierText(const IIdentifier& identifier) const = 0;
    virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;
    /// Data that takes no values ignores them.
    virtual void addWert(const IIdentifier& /*identifier*/, std::string_view /*value*/) {}
};

}  // namespace vestrarules_54_0
