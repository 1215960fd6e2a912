// How a data type composes the order term that stands in for the tax number of a new case.
// Owned by the step that asks for the term; one thread uses it.
#pragma once

#include <string>

#include "comp/teskquo2/pipeline/processing_step.h"

namespace tesk::quo2 {

class IErklOrdnungsbegriff {
public:
    virtual ~IErklOrdnungsbegriff() = default;

    /// Empty, after an error in the log, if the declaration lacks an ingredient.
    virtual std::string create(const IProcessingParameters& parameters, const QUOErklDaten& erklaerung,
                               const ProcessingContext& context) const = 0;
};

}  // namespace tesk::quo2
