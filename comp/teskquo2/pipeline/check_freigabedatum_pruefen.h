// The application condition that holds if the rules against filing before the end of the year are to run.
// The validator step owns it for one process call; one thread uses it.
#pragma once

#include <memory>
#include <string>

#include "comp/teskquo2/pipeline/applikationsbedingungen.h"

namespace tesk::quo2 {

class CheckFreigabedatumPruefen final : public QuoApplikationsbedingung {
public:
    bool evaluate(const vestrarules_54_0::IDaten& daten, const vestrarules_54_0::IIdentifier& field,
                  const vestrarules_54_0::IdentifierSet& related, const vestrarules_54_0::IdentifierSet& rejected,
                  vestrarules_54_0::ILogger& logger) override;
};

inline std::unique_ptr<QuoApplikationsbedingung> makeCheckFreigabedatumPruefen() {
    return std::make_unique<CheckFreigabedatumPruefen>();
}

/// Whether the host's settings name the manufacturer as one who may do without the release-date checks.
bool isFreigabeHersteller(const std::string& herstellerId, plugin2::iface::IPluginContext& context);

}  // namespace tesk::quo2
