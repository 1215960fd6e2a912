// The log line that lists the fields of a payload that has been read, in the shape of a test case and without values.
// A pure function.
#pragma once

#include <string>

#include "rulesruntime/exml/xml_reader.h"

namespace vestrarules_54_0 {

std::string makeDebugDump(const ISteuerungsInformation& steuerung, const IDaten& daten);

}  // namespace vestrarules_54_0
