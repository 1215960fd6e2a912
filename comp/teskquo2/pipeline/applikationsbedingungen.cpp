/*
 * Keeps the conditions in a list that owns them and in a map that finds them by name, and hands
 * all of them the context of the current block.
 */
#include "comp/teskquo2/pipeline/applikationsbedingungen.h"

#include <utility>

namespace tesk::quo2 {

using vestrarules_54_0::IDaten;
using vestrarules_54_0::IErgebnis;

// Only addresses are kept, so this must be called again for each block before its rules run.
void QuoApplikationsbedingung::setKontext(const IProcessingParameters& parameter, const IDaten& daten,
                                          const ProcessingContext& processingContext, IErgebnis& ergebnis) {
    parameter_ = &parameter;
    daten_ = &daten;
    processingContext_ = &processingContext;
    ergebnis_ = &ergebnis;
}

void Applikationsbedingungen::add(std::string name, std::unique_ptr<QuoApplikationsbedingung> condition) {
    // The list takes ownership first, and the map then points to the object there. A replaced
    // condition stays in the list and still receives the context.
    conditions_.push_back(std::move(condition));
    byName_.insert_or_assign(std::move(name), conditions_.back().get());
}

void Applikationsbedingungen::setKontext(const IProcessingParameters& parameter, const IDaten& daten,
                                         const ProcessingContext& processingContext, IErgebnis& ergebnis) {
    for (const std::unique_ptr<QuoApplikationsbedingung>& condition : conditions_) {
        condition->setKontext(parameter, daten, processingContext, ergebnis);
    }
}

}  // namespace tesk::quo2
