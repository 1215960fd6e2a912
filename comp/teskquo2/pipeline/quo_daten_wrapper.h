// A read-only view of a data block in which every group of the form has the value "x".
// It copies nothing, so block and meta data must outlive it; one thread uses it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rulesruntime/daten.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

class QUODatenWrapper final : public vestrarules_54_0::IDaten {
public:
    QUODatenWrapper(const IDaten& block, const vestrarules_54_0::IMetaDatenartVZApp& meta)
        : block_(block), meta_(meta) {}

    std::string_view getWert(const vestrarules_54_0::IIdentifier& identifier) const override;
    std::string getIdentifierText(const vestrarules_54_0::IIdentifier& identifier) const override {
        return block_.getIdentifierText(identifier);
    }
    std::unique_ptr<vestrarules_54_0::IDatenIterator> createIterator() const override {
        return block_.createIterator();
    }
    /// Throws `std::runtime_error`.
    void addWert(const vestrarules_54_0::IIdentifier& identifier, std::string_view value) override;

private:
    const IDaten& block_;
    const vestrarules_54_0::IMetaDatenartVZApp& meta_;
};

}  // namespace tesk::quo2
