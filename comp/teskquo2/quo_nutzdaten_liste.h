// The data blocks of one submission, in the order of the envelope.
// The host's data object owns the list, and the list its blocks; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "comp/teskquo2/quo_daten.h"
#include "hostapi/nutzdaten.h"

namespace tesk::quo2 {

class QUONutzdatenListe final : public plugin2::iface::INutzdaten {
public:
    void add(std::unique_ptr<QUODaten> block) { blocks_.push_back(std::move(block)); }

    std::uint32_t size() const { return static_cast<std::uint32_t>(blocks_.size()); }
    /// Throws `std::out_of_range` past the end.
    QUODaten& at(std::uint32_t index) { return *checkedAt(index); }
    const QUODaten& at(std::uint32_t index) const { return *checkedAt(index); }

    void dump() const override;

private:
    const std::unique_ptr<QUODaten>& checkedAt(std::uint32_t index) const;

    std::vector<std::unique_ptr<QUODaten>> blocks_;
};

}  // namespace tesk::quo2
