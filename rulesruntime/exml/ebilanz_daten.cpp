/*
 * Passes reads through to the borrowed data and translates identifiers on the way. Look-ups go out
 * in the host's spelling, while iteration yields identifiers in that of the rules. Both directions
 * use the same cache.
 */
#include "rulesruntime/exml/ebilanz_daten.h"

#include <stdexcept>

namespace vestrarules_54_0 {
namespace {

class EBilanzDatenIterator final : public IDatenIterator {
public:
    EBilanzDatenIterator(const IDaten& daten, EBilanzIdentifierCache& cache)
        : values_(daten.createIterator()), cache_(cache) {}

    bool isValid() const override { return values_->isValid(); }
    void next() override { values_->next(); }
    // The wrapped iterator moves along with this one, and a translated identifier lives in the
    // cache, not in the iterator.
    const IIdentifier& getIdentifier() const override { return cache_.lookUp(values_->getIdentifier()); }
    std::string_view getWert() const override { return values_->getWert(); }

private:
    std::unique_ptr<IDatenIterator> values_;
    EBilanzIdentifierCache& cache_;
};

}  // namespace

std::string_view EBilanzDaten::getWert(const IIdentifier& identifier) const {
    return daten_.getWert(cache_.lookUp(identifier).getExternal());
}

std::string EBilanzDaten::getIdentifierText(const IIdentifier& identifier) const {
    return daten_.getIdentifierText(cache_.lookUp(identifier).getExternal());
}

std::unique_ptr<IDatenIterator> EBilanzDaten::createIterator() const {
    return std::make_unique<EBilanzDatenIterator>(daten_, cache_);
}

// The data is borrowed as const, so there is nothing to write to.
void EBilanzDaten::addWert(const IIdentifier& /*identifier*/, std::string_view /*value*/) {
    throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

}  // namespace vestrarules_54_0
