// Writes findings as they arrive and the outcome at the end, for people or as JSON.
// The output must outlive the report; one thread uses it.
#pragma once

#include <memory>
#include <string>

#include "host/finding.h"
#include "host/outcome.h"
#include "host/output.h"

namespace tesk::host {

class IReport : public IFindingReceiver {
public:
    virtual void finish(const Outcome& outcome) = 0;
};

/// A line for each finding and a summary, all beginning with `file`. Without `errorRulesRun` it accepts nothing.
std::unique_ptr<IReport> makeTextReport(Output& output, std::string file, bool errorRulesRun);

/// One object. Bytes that are not UTF-8 become replacement characters.
std::unique_ptr<IReport> makeJsonReport(Output& output);

}  // namespace tesk::host
