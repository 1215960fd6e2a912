// Checks whether a block may refer to receipts (RABE) at all and, where it may, that its references are well-formed.
// Owned by the step list of one process call; one thread uses it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "comp/teskquo2/pipeline/processing_step.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

struct RabePolicy {
    bool allowed = false;
    /// Whether references are allowed only under one of the `allowedTestmerker`.
    bool checkTestmerker = false;
    /// Separated by "|".
    std::string allowedTestmerker;
};

class CheckRabeDaten final : public INutzdatenProcessingStep {
public:
    CheckRabeDaten(const vestrarules_54_0::IMetaDatenartVZApp& meta, RabePolicy policy)
        : meta_(meta), policy_(std::move(policy)) {}

    TeskErrorCode process(const IProcessingParameters& parameters, QUODaten& block, const ProcessingContext& context,
                          IResultSink& sink) override;

private:
    bool isAllowedFor(const plugin2::iface::ISenderInfo& sender) const;

    const vestrarules_54_0::IMetaDatenartVZApp& meta_;
    RabePolicy policy_;
};

/// An empty list holds every test marker; no list holds the empty one.
bool isInTestmerkerList(std::string_view testmerker, std::string_view list);

}  // namespace tesk::quo2
