/*
 * Answers questions about tax numbers from one constant table, `kLaender`, with a row for each
 * Land number. Apart from the test of a Land code, a query here takes or derives the two-digit
 * Land number and looks up its row; an unknown number gives false, an empty string, null or no
 * value, as the return type allows. The row says how the digits are cut for printing and points to
 * a check digit procedure, which several rows may share. Answer objects refer to these constants
 * instead of copying them, so they may outlive the `TaxOfficeData` that made them.
 */
#include "host/tax_office_data.h"

#include <algorithm>
#include <array>
#include <span>

namespace tesk::host {

using plugin2::iface::IPruefziffernverfahren;
using plugin2::iface::ISteuernummerFormat;

namespace {

using Weights = std::array<std::int32_t, 12>;

struct Procedure {
    std::string_view name;
    // One weight for each of the twelve digits before the check digit. Index 4 is 0 throughout, as
    // that digit is the fixed zero after the office.
    Weights factors;
    // Empty except for `kZweier`. It is only a view, so the array behind it must have static
    // storage, as `kSummands` has.
    std::span<const std::int32_t> summands;
};

constexpr Weights kSummands{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};

constexpr Procedure kElfer{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
// Four procedures answer to the name "11er-Verfahren"; only their factors tell them apart.
constexpr Procedure kElferHanse{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Procedure kElferNiedersachsen{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
constexpr Procedure kElferBerlin{"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}};
constexpr Procedure kElferNrw{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}};
constexpr Procedure kElferModifiziert{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}};
constexpr Procedure kZweier{"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, kSummands};

struct Land {
    std::int32_t number;
    std::string_view code;
    const Procedure* procedure;
    /// How many digits of the office number are printed, and after which prefix.
    std::int32_t officeDigits = 3;
    // Set only for HE, where office 2612 is printed as "012": the prefix, then the last two
    // digits.
    std::string_view prefix;
    // The rest of the seven shared digits is the distinguishing number: four digits by default,
    // three where a row sets 4 here.
    std::int32_t districtDigits = 3;
};

// Numbers are unique but codes are not: NW has three rows and BY two. The rows are filled by
// position, so a new field in the middle of `Land` would shift their values.
constexpr auto kLaender = std::to_array<Land>({
    {10, "SL", &kElfer},
    {11, "BE", &kElferBerlin, 2},
    {21, "SH", &kZweier, 2},
    {22, "HH", &kElferHanse, 2},
    {23, "NI", &kElferNiedersachsen, 2},
    {24, "HB", &kElferHanse, 2},
    {26, "HE", &kZweier, 2, "0"},
    {27, "RP", &kElferModifiziert, 2},
    {28, "BW", &kZweier, 2},
    {30, "BB", &kElfer},
    {31, "ST", &kElfer},
    {32, "SN", &kElfer},
    {40, "MV", &kElfer},
    {41, "TH", &kElfer},
    {51, "NW", &kElferNrw, 3, "", 4},
    {52, "NW", &kElferNrw, 3, "", 4},
    {53, "NW", &kElferNrw, 3, "", 4},
    {91, "BY", &kElfer},
    {92, "BY", &kElfer},
});

// A tax number is the office, a zero, seven digits that district and distinguishing number share, and the check digit.
constexpr std::size_t kSteuernummerSize = 13;
constexpr std::size_t kOfficeSize = 4;
constexpr std::size_t kDistrictStart = kOfficeSize + 1;
constexpr std::int32_t kSharedDigits = 7;
constexpr const char* kSeparator = "/";

// The result points into the constant table, so callers may keep it. Null means that no row has
// the number.
const Land* findLand(std::int32_t number) {
    const auto* const found = std::ranges::find(kLaender, number, &Land::number);
    return found != kLaender.end() ? found : nullptr;
}

class SteuernummerFormat final : public ISteuernummerFormat {
public:
    explicit SteuernummerFormat(const Land& land) : land_(land) {}

    std::int32_t getStellenBezirk() const override { return land_.districtDigits; }
    std::int32_t getStellenFinanzamt() const override { return land_.officeDigits; }
    std::int32_t getStellenZusatz() const override { return 0; }
    std::int32_t getStellenUnterscheidung() const override { return kSharedDigits - land_.districtDigits; }
    std::string getPraefix() const override { return std::string(land_.prefix); }
    std::string getTrennerNachFinanzamt() const override { return kSeparator; }
    std::string getTrennerNachBezirk() const override { return kSeparator; }
    // Empty because the check digit directly follows the distinguishing number, as
    // `formatSteuernummer` also prints it.
    std::string getTrennerVorPruefziffer() const override { return {}; }

private:
    const Land& land_;
};

class Pruefziffernverfahren final : public IPruefziffernverfahren {
public:
    explicit Pruefziffernverfahren(const Procedure& procedure) : procedure_(procedure) {}

    std::string getVerfahren() const override { return std::string(procedure_.name); }
    std::vector<std::int32_t> getFaktoren() const override {
        return {procedure_.factors.begin(), procedure_.factors.end()};
    }
    std::vector<std::int32_t> getSummanden() const override {
        return {procedure_.summands.begin(), procedure_.summands.end()};
    }

private:
    const Procedure& procedure_;
};

}  // namespace

bool TaxOfficeData::isValidBufaNr(std::int32_t bufaNr) const {
    // Dropping the last two digits leaves the Land: 2612 / 100 is 26, which has a row. A number
    // with five digits, such as 26120, leaves 261 and fails.
    return findLand(bufaNr / 100) != nullptr;
}

bool TaxOfficeData::isValidLandeskuerzel(std::string_view landeskuerzel) const {
    return std::ranges::find(kLaender, landeskuerzel, &Land::code) != kLaender.end();
}

std::string TaxOfficeData::getLandeskuerzel(std::int32_t land) const {
    const Land* const known = findLand(land);
    return known != nullptr ? std::string(known->code) : std::string();
}

std::unique_ptr<ISteuernummerFormat> TaxOfficeData::getSteuernummerFormat(std::int32_t land) const {
    const Land* const known = findLand(land);
    return known != nullptr ? std::make_unique<SteuernummerFormat>(*known) : nullptr;
}

// The Land alone selects the procedure; office and district do not affect the answer.
std::unique_ptr<IPruefziffernverfahren> TaxOfficeData::getPruefziffernverfahren(std::int32_t land,
                                                                                std::int32_t /*bufaNr*/,
                                                                                std::int32_t /*bezirk*/) const {
    const Land* const known = findLand(land);
    return known != nullptr ? std::make_unique<Pruefziffernverfahren>(*known->procedure) : nullptr;
}

std::optional<std::string> TaxOfficeData::formatSteuernummer(std::string_view steuernummer) const {
    // This must come first: the size makes the fixed positions below valid, and the digit test
    // makes subtracting '0' meaningful.
    if (steuernummer.size() != kSteuernummerSize
        || steuernummer.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const Land* const land = findLand(10 * (steuernummer[0] - '0') + (steuernummer[1] - '0'));
    if (land == nullptr) {
        return std::nullopt;
    }
    const auto officeDigits = static_cast<std::size_t>(land->officeDigits);
    const auto districtDigits = static_cast<std::size_t>(land->districtDigits);
    // For HE, 2612034567890 gives "0" and "12", then "345", then "67890", so "012/345/67890". For
    // NW, 5123045678901 gives "123/4567/8901". The digit at index 4 is left out, and the last
    // piece runs to the end, so it includes the check digit, which is copied without being
    // verified.
    return std::string(land->prefix)
        .append(steuernummer.substr(kOfficeSize - officeDigits, officeDigits))
        .append(kSeparator)
        .append(steuernummer.substr(kDistrictStart, districtDigits))
        .append(kSeparator)
        .append(steuernummer.substr(kDistrictStart + districtDigits));
}

}  // namespace tesk::host
