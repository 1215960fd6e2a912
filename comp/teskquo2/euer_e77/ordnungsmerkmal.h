// The order term of a new EÜR case: tax office, abbreviated kind of business, year and Telenummer, as in
// "9198STRB25K7P". Owned by the step that asks for the term; one thread uses it.
#pragma once

#include <string>

#include "comp/teskquo2/pipeline/erkl_ordnungsbegriff.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::euer_e77 {

class EUEROrdnungsmerkmal final : public quo2::IErklOrdnungsbegriff {
public:
    explicit EUEROrdnungsmerkmal(const vestrarules_54_0::IMetaDatenartVZApp& meta) : meta_(meta) {}

    std::string create(const quo2::IProcessingParameters& parameters, const quo2::QUOErklDaten& erklaerung,
                       const quo2::ProcessingContext& context) const override;

private:
    const vestrarules_54_0::IMetaDatenartVZApp& meta_;
};

}  // namespace tesk::euer_e77
