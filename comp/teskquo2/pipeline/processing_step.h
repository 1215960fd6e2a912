// A check or enrichment of a submission, at one of three levels: the whole submission, a data block, a declaration.
// Steps are built for one process call and owned by the list that runs them; one thread uses them.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "comp/teskquo2/pipeline/processing_context.h"
#include "hostapi/processing_data.h"
#include "hostapi/processing_parameters.h"
#include "hostapi/result_sink.h"
#include "util/error_code.h"

namespace tesk::quo2 {

class QUODaten;
class QUOErklDaten;

using plugin2::iface::IProcessingData;
using plugin2::iface::IProcessingParameters;
using plugin2::iface::IResultSink;

/// `Subject` is what the step works on.
template <typename... Subject>
class IStep {
public:
    virtual ~IStep() = default;

    /// Any code but success, errors found and hints found ends processing.
    virtual TeskErrorCode process(Subject&... subject, const ProcessingContext& context, IResultSink& sink) = 0;

    /// How many steps, this one and those inside it, are of the class that `typeid` names `className`.
    virtual std::int32_t countSteps(std::string_view className) const {
        return className == typeid(*this).name() ? 1 : 0;
    }
};

using IProcessingStep = IStep<IProcessingData>;
using INutzdatenProcessingStep = IStep<const IProcessingParameters, QUODaten>;
using IErklProcessingStep = IStep<const IProcessingParameters, QUOErklDaten>;

}  // namespace tesk::quo2
