// Writes field values in the eXML layout, in the form's order: in each group the fields, then the groups inside it.
// The meta data must outlive the writer. Immutable, so threads may share it.
#pragma once

#include <string>

#include "rulesruntime/exml/xml_writer.h"

namespace vestrarules_54_0 {

class IMetaDatenartVZApp;

class EXMLWriter final : public IXMLWriter {
public:
    /// Throws `std::invalid_argument` for a data type that has no eXML layout.
    explicit EXMLWriter(const IMetaDatenartVZApp& meta);

    /// Leaves out transient fields and values under a group's own path. Refuses an unknown field, and repetitions that
    /// are not numbered from 1 without gaps.
    std::string write(const IDaten& daten, const ZusatzDaten* zusatzDaten, const IRabeDaten* rabeDaten,
                      const XMLWriterModus& parameter, ILogger& logger) const override;

private:
    const IMetaDatenartVZApp& meta_;
};

}  // namespace vestrarules_54_0
