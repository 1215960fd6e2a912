// Tax-number definitions for tests: one Land for each check-digit procedure, and knobs to make them malformed.
// Each test owns its own.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/formal/defdaten_steuernummer.h"

namespace vestrarules_54_0 {

// Stands in for the tax-number definitions that the verifiers ask for, with plain public members
// that a test can change before it validates. One object per Land serves both the layout of a
// number and its check-digit procedure, and the map in FakeDefdaten is keyed by the first two
// digits of the stored number. Getters return references into these objects, so a change shows at
// the next call, and the definitions must outlive the references.
struct FakeLand final : IFormatierung, IPruefziffernverfahrenDefinition {
    int getStellenBezirk() const override { return districtDigits; }
    int getStellenFinanzamt() const override { return officeDigits; }
    int getStellenZusatz() const override { return 0; }
    // District and distinguishing digits together fill seven places, so a longer district shortens
    // the rest and the stored length stays 13.
    int getStellenUnterscheidung() const override { return 7 - districtDigits; }
    const std::string& getPraefix() const override { return prefix; }
    const std::string& getTrennerNachFinanzamt() const override { return separator; }
    const std::string& getTrennerNachBezirk() const override { return separator; }
    const std::string& getTrennerVorPruefziffer() const override { return beforeCheckDigit; }
    const std::string& getVerfahren() const override { return procedure; }
    const std::vector<int>& getFaktoren() const override { return factors; }
    const std::vector<int>& getSummanden() const override { return summands; }

    int officeDigits = 3;
    int districtDigits = 3;
    std::string prefix;
    std::string separator = "/";
    std::string beforeCheckDigit;
    std::string procedure = "11er-Verfahren";
    // One factor for each of the twelve digits before the check digit; a zero leaves that place
    // out of the sum.
    std::vector<int> factors = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
    std::vector<int> summands;
    std::vector<std::string> negativePatterns;
};

struct FakeDefdaten final : IDefdatenSteuernummer {
    FakeDefdaten() {
        laender[91] = {};
        laender[11].officeDigits = 2;

        // The prefix appears only in the presented text: office 87 is shown as 087.
        laender[26].officeDigits = 2;
        laender[26].prefix = "0";
        laender[26].procedure = "2er-Verfahren";
        laender[26].factors = {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
        laender[26].summands = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};

        laender[27].procedure = "modifiziertes 11er-Verfahren";
        laender[27].factors = {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1};

        // For 5130000046032 the weighted sum is 3 + 6 + 16 + 18 + 3 = 46, and the remainder 2
        // modulo 11 is itself the check digit.
        laender[51].districtDigits = 4;
        laender[51].procedure = "11er-Verfahren-NRW";
        laender[51].factors = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
    }

    // An unknown Land throws here, so no getter adds an empty entry to the map.
    const FakeLand& find(int land) const {
        if (!laender.contains(land)) {
            throw std::runtime_error("no such Land");
        }
        return laender.at(land);
    }

    const IFormatierung& getFormatierung(int land) const override { return find(land); }
    // Only the Land part counts: 9181 / 100 is 91, which exists, while 9981 gives 99, which does
    // not.
    bool isValidBufaNr(int bufaNr) const override { return laender.contains(bufaNr / 100); }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int /*bufaNr*/,
                                                                     int /*bezirk*/) const override {
        return find(land);
    }
    std::string getLandeskuerzel(int /*land*/) const override { return {}; }
    const std::vector<std::string>& getNegativmuster(int land) const override { return find(land).negativePatterns; }
    bool isValidLandeskuerzel(std::string_view code) const override {
        return code == "BB" || code == "BE" || code == "BY" || code == "HE" || code == "NW";
    }
    bool isValidEWAzFinanzamt(int bufaNr) const override { return bufaNr == furtherEWAzOffice; }

    std::map<int, FakeLand> laender;
    // Zero matches no four-digit office, so no further office is admitted unless a test sets one.
    int furtherEWAzOffice = 0;
};

}  // namespace vestrarules_54_0
