// An error or hint as the host passes it on, and the receiver of such findings.
// A finding is a plain value. One thread uses a receiver at a time.
#pragma once

#include <string>
#include <string_view>

#include "hostapi/result_sink.h"

namespace tesk::host {

enum class Severity { Error, Hint };

constexpr std::string_view severityName(Severity severity) {
    return severity == Severity::Error ? "error" : "hint";
}

struct Finding {
    std::string rule;
    /// The rule number, or the error key of a formal error.
    std::string key;
    std::string field;
    /// The line of the paper form; empty if the field has none.
    std::string line;
    std::string text;
    /// The submitter's private Kennnummer for the field.
    std::string alias;
    plugin2::iface::Kontexte contexts;
};

/// Is called from within the plug-in, as the findings arise.
class IFindingReceiver {
public:
    virtual ~IFindingReceiver() = default;

    virtual void addFinding(Severity severity, const Finding& finding) = 0;
    virtual void addBlockError(plugin2::iface::BlockError error) = 0;
};

}  // namespace tesk::host
