// The application condition that holds if the declaration asks for its assessment notice.
// The validator step owns it for one process call; one thread uses it.
#pragma once

#include <memory>

#include "comp/teskquo2/pipeline/applikationsbedingungen.h"

namespace tesk::quo2 {

class CheckBescheidE final : public QuoApplikationsbedingung {
public:
    bool evaluate(const vestrarules_54_0::IDaten& daten, const vestrarules_54_0::IIdentifier& field,
                  const vestrarules_54_0::IdentifierSet& related, const vestrarules_54_0::IdentifierSet& rejected,
                  vestrarules_54_0::ILogger& logger) override;
};

inline std::unique_ptr<QuoApplikationsbedingung> makeCheckBescheidE() {
    return std::make_unique<CheckBescheidE>();
}

}  // namespace tesk::quo2
