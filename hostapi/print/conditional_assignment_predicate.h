// A print class that decides whether an alternative layout applies.
// The engine owns one for each `bedingung` of the template and may evaluate it any number of times; one thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "hostapi/print/format_state.h"
#include "hostapi/print/object_factory.h"

namespace tesk::print2::formatting::finder {

class FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    /// Only after the fixation. A condition on the USB throws a `PrintException` unless a field is current.
    virtual bool evaluate(FormatState& state) const = 0;

    /// The attributes of the `bedingung`, before the first evaluation.
    void setParameters(Parameters parameters) { parameters_ = std::move(parameters); }

    std::optional<std::string_view> getParameter(std::string_view name) const {
        const auto found = parameters_.find(name);
        return found != parameters_.end() ? std::optional<std::string_view>(found->second) : std::nullopt;
    }

private:
    Parameters parameters_;
};

}  // namespace tesk::print2::formatting::finder
