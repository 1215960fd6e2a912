// The host's definition data: tax offices, Länder, and how each Land writes and checks its tax numbers.
// The host owns the data, which never changes; the caller owns the answer objects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::plugin2::iface {

/// How one Land writes a tax number: prefix, office, district, distinguishing number and check digit.
class ISteuernummerFormat {
public:
    virtual ~ISteuernummerFormat() = default;

    virtual std::int32_t getStellenBezirk() const = 0;
    /// How many of the last digits of the four-digit office number are shown.
    virtual std::int32_t getStellenFinanzamt() const = 0;
    virtual std::int32_t getStellenZusatz() const = 0;
    virtual std::int32_t getStellenUnterscheidung() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrennerNachFinanzamt() const = 0;
    virtual std::string getTrennerNachBezirk() const = 0;
    virtual std::string getTrennerVorPruefziffer() const = 0;
};

class IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;

    virtual std::string getVerfahren() const = 0;
    virtual std::vector<std::int32_t> getFaktoren() const = 0;
    virtual std::vector<std::int32_t> getSummanden() const = 0;
};

struct FinanzamtDaten {
    std::string nameLine1;
    std::string nameLine2;
};

/// `land` is the two-digit number of a Land, `bufaNr` the four-digit office number that begins with it.
class IDefdaten {
public:
    virtual ~IDefdaten() = default;

    virtual bool isValidBufaNr(std::int32_t bufaNr) const = 0;
    virtual bool isValidEWAzFinanzamt(std::int32_t bufaNr) const = 0;
    virtual bool isValidLandeskuerzel(std::string_view landeskuerzel) const = 0;
    /// Empty for an unknown Land.
    virtual std::string getLandeskuerzel(std::int32_t land) const = 0;
    /// Null for an unknown Land.
    virtual std::unique_ptr<ISteuernummerFormat> getSteuernummerFormat(std::int32_t land) const = 0;
    /// Null for an unknown Land.
    virtual std::unique_ptr<IPruefziffernverfahren> getPruefziffernverfahren(std::int32_t land, std::int32_t bufaNr,
                                                                             std::int32_t bezirk) const = 0;
    /// Patterns that no tax number of the Land may match.
    virtual std::vector<std::string> getNegativmuster(std::int32_t land) const = 0;
    /// Texts that a Telenummer must not contain.
    virtual std::set<std::string> getTeleNummerAusschluesse() const = 0;

    /// A thirteen-digit tax number as its Land prints it.
    virtual std::optional<std::string> formatSteuernummer(std::string_view steuernummer) const = 0;
    /// An Einheitswert file reference as an assessment notice prints it.
    virtual std::optional<std::string> convertToBescheidEWAz(std::string_view aktenzeichen) const = 0;
    virtual std::optional<FinanzamtDaten> getFinanzamtDaten(std::string_view bufaNr) const = 0;
};

}  // namespace tesk::plugin2::iface
