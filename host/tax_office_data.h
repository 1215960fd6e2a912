// The stand-in's definition data: one row for each Land. It knows no single offices, so every number of a known Land is
// an office, and goes by that number. It has no state, so threads may share it.
#pragma once

#include "hostapi/defdaten.h"

namespace tesk::host {

class TaxOfficeData final : public plugin2::iface::IDefdaten {
public:
    bool isValidBufaNr(std::int32_t bufaNr) const override;
    bool isValidEWAzFinanzamt(std::int32_t bufaNr) const override { return isValidBufaNr(bufaNr); }
    bool isValidLandeskuerzel(std::string_view landeskuerzel) const override;
    std::string getLandeskuerzel(std::int32_t land) const override;
    std::unique_ptr<plugin2::iface::ISteuernummerFormat> getSteuernummerFormat(std::int32_t land) const override;
    std::unique_ptr<plugin2::iface::IPruefziffernverfahren> getPruefziffernverfahren(
        std::int32_t land, std::int32_t bufaNr, std::int32_t bezirk) const override;
    std::optional<std::string> formatSteuernummer(std::string_view steuernummer) const override;

    std::vector<std::string> getNegativmuster(std::int32_t /*land*/) const override { return {}; }
    std::set<std::string> getTeleNummerAusschluesse() const override { return {}; }
    std::optional<std::string> convertToBescheidEWAz(std::string_view /*aktenzeichen*/) const override { return {}; }
    std::optional<plugin2::iface::FinanzamtDaten> getFinanzamtDaten(std::string_view bufaNr) const override {
        return plugin2::iface::FinanzamtDaten{.nameLine1 = std::string(bufaNr)};
    }
};

}  // namespace tesk::host
