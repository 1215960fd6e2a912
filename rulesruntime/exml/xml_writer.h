// Writing the field values of a data block back as its payload.
// The meta data of the data type owns the writer, which keeps no state, so threads may share it.
#pragma once

#include <string>

#include "rulesruntime/exml/xml_reader.h"

namespace vestrarules_54_0 {

struct XMLWriterModus {
    /// Must be empty for eXML, where the header is a group like any other.
    std::string vorsatz;
    bool escapeValues = true;
};

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

    /// `zusatzDaten` and `rabeDaten` may be null. Throws `std::invalid_argument` for data that the payload cannot hold.
    virtual std::string write(const IDaten& daten, const ZusatzDaten* zusatzDaten, const IRabeDaten* rabeDaten,
                              const XMLWriterModus& parameter, ILogger& logger) const = 0;
};

}  // namespace vestrarules_54_0
