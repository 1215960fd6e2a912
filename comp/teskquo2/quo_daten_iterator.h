// A walk over the values of a data block, as the host's print engine reads them.
// Whoever asks for one owns it. It is usable while the values are unchanged; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "comp/teskquo2/quo_identifier.h"
#include "hostapi/print_identifier.h"
#include "rulesruntime/value_map.h"

namespace tesk::quo2 {

/// It is its own current identifier, so that a walk copies no path.
class QUODatenIterator final : public plugin2::iface::IPrintDatenIterator, private plugin2::iface::IPrintIdentifier {
public:
    explicit QUODatenIterator(const vestrarules_54_0::ValueMap& values) : cursor_(values) {}
    explicit QUODatenIterator(vestrarules_54_0::ValueMap::Cursor start) : cursor_(std::move(start)) {}

    bool isValid() const override { return cursor_.isValid(); }
    void next() override { cursor_.next(); }
    const IPrintIdentifier& getIdentifier() const override { return *this; }
    std::string_view getWert() const override { return cursor_.getWert(); }

private:
    std::string_view getPath() const override { return cursor_.getIdentifier().getPath(); }
    vestrarules_54_0::IndexSpan getIndices() const override { return cursor_.getIdentifier().getIndices(); }
    std::int32_t getLieferung() const override { return cursor_.getIdentifier().getLieferung(); }
    std::string_view getDefaultText() const override { return QUOIdentifier::kDefaultText; }

    vestrarules_54_0::ValueMap::Cursor cursor_;
};

}  // namespace tesk::quo2
