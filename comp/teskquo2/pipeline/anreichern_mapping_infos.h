// Adds to a block's Zusatz/Info texts the edition of the form against which it was checked, such as "#!E77_2025_5.0".
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <string>
#include <string_view>

#include "comp/teskquo2/pipeline/processing_step.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

inline constexpr std::string_view kMappingInfoMarker = "#!";

class AnreichernMappingInfos final : public INutzdatenProcessingStep {
public:
    /// Throws `std::runtime_error` for a data type that is not in the eXML layout.
    explicit AnreichernMappingInfos(const vestrarules_54_0::IMetaDatenartVZApp& meta);

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;

private:
    std::string mappingInfo_;
};

}  // namespace tesk::quo2
