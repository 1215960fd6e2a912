// Publishes the properties of each printed field as variables of its scope.
// The engine owns it for one block; one thread uses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hostapi/print/iterator_attendant.h"

namespace tesk::print2 {

class PropertyPublisherAttendant final : public IteratorAttendant {
public:
    void beginIteration(FormatState& state, const SimplyTypedMap& configuration) override;
    void processItem(FormatState& state, const DataField& field) override;

private:
    enum class ExportModus { Durchreichen = 1, Mapping = 2 };

    /// Nothing for a property that the mapping does not know.
    std::optional<std::string> mapPropertyName(std::string_view property) const;

    ExportModus exportModus_ = ExportModus::Durchreichen;
};

}  // namespace tesk::print2
