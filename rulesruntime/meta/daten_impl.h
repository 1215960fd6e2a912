// Field values held in memory, for checks that take place outside a submission.
// Its creator owns it; one thread uses it at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rulesruntime/daten.h"
#include "rulesruntime/value_map.h"

namespace vestrarules_54_0 {

using DatenIteratorImpl = ValueMap::Cursor;

class DatenImpl final : public IDaten {
public:
    std::string_view getWert(const IIdentifier& identifier) const override;
    std::string getIdentifierText(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// The first value of an occurrence stays.
    void addWert(const IIdentifier& identifier, std::string_view value) override { values_.insert(identifier, value); }

private:
    ValueMap values_;
};

}  // namespace vestrarules_54_0
