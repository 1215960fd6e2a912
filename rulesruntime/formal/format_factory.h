// Builds the format that a parameter record describes.
// The caller owns the result; any thread may call.
#pragma once

#include <memory>

#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/formal/format_parameters.h"

namespace vestrarules_54_0 {

class MetaDatenartVZApp;

/// Null for a record that describes no format. Only a table enumeration asks `meta`, for its table cache.
std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatParameterSatz& satz,
                                                          const MetaDatenartVZApp& meta);

}  // namespace vestrarules_54_0
