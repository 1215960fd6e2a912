// Answers the questions of the tax-number verifiers from the host's definition data.
// It lives on the stack while one block is validated. It keeps its last answers, so it serves one thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hostapi/defdaten.h"
#include "rulesruntime/formal/defdaten_steuernummer.h"

namespace tesk::quo2 {

// A copy of one format definition of the host, in the form the rule runtime reads. The getters
// hand out the stored values and do not go back to the host.
class FormatierungImpl final : public vestrarules_54_0::IFormatierung {
public:
    // Needed because DefdatenSteuernummerImpl holds such an object before the first lookup. Until
    // then the digit counts are 0 and the separators empty.
    FormatierungImpl() = default;
    explicit FormatierungImpl(const plugin2::iface::ISteuernummerFormat& format);

    int getStellenBezirk() const override { return stellenBezirk_; }
    int getStellenFinanzamt() const override { return stellenFinanzamt_; }
    int getStellenZusatz() const override { return stellenZusatz_; }
    int getStellenUnterscheidung() const override { return stellenUnterscheidung_; }
    // The strings are returned by reference into this object, so they change when
    // DefdatenSteuernummerImpl assigns its next answer to it.
    const std::string& getPraefix() const override { return praefix_; }
    const std::string& getTrennerNachFinanzamt() const override { return trennerNachFinanzamt_; }
    const std::string& getTrennerNachBezirk() const override { return trennerNachBezirk_; }
    const std::string& getTrennerVorPruefziffer() const override { return trennerVorPruefziffer_; }

private:
    int stellenBezirk_ = 0;
    int stellenFinanzamt_ = 0;
    int stellenZusatz_ = 0;
    int stellenUnterscheidung_ = 0;
    std::string praefix_;
    std::string trennerNachFinanzamt_;
    std::string trennerNachBezirk_;
    std::string trennerVorPruefziffer_;
};

// The same kind of copy for a check-digit procedure: its name and the two number lists that belong
// to it.
class PruefziffernverfahrenDefinitionImpl final : public vestrarules_54_0::IPruefziffernverfahrenDefinition {
public:
    // Gives the empty state that the cache member has before the first successful lookup.
    PruefziffernverfahrenDefinitionImpl() = default;
    explicit PruefziffernverfahrenDefinitionImpl(const plugin2::iface::IPruefziffernverfahren& verfahren);

    const std::string& getVerfahren() const override { return verfahren_; }
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    const std::vector<int>& getSummanden() const override { return summanden_; }

private:
    std::string verfahren_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

// Stands between the rule runtime and the host's definition data. Answers that the interface wants
// by reference are first stored in a member, while answers by value go straight through.
class DefdatenSteuernummerImpl final : public vestrarules_54_0::IDefdatenSteuernummer {
public:
    // Keeps a reference, so the host's definition data must outlive this object.
    explicit DefdatenSteuernummerImpl(const plugin2::iface::IDefdaten& defdaten) : defdaten_(defdaten) {}

    /// These two throw `std::runtime_error` where the host has no answer.
    const vestrarules_54_0::IFormatierung& getFormatierung(int land) const override;
    // The reference stays valid as long as this object does, but its content is replaced by the
    // next successful call.
    const vestrarules_54_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int bufaNr,
                                                                                       int bezirk) const override;

    // Also answers from a member that the next call replaces, so a loop over the list must not
    // call this method again.
    const std::vector<std::string>& getNegativmuster(int land) const override;
    // Returned by value, so this result, unlike the references above, is unaffected by later
    // calls.
    std::string getLandeskuerzel(int land) const override { return defdaten_.getLandeskuerzel(land); }
    bool isValidBufaNr(int bufaNr) const override { return defdaten_.isValidBufaNr(bufaNr); }
    bool isValidEWAzFinanzamt(int bufaNr) const override { return defdaten_.isValidEWAzFinanzamt(bufaNr); }
    bool isValidLandeskuerzel(std::string_view landeskuerzel) const override {
        return defdaten_.isValidLandeskuerzel(landeskuerzel);
    }

private:
    const plugin2::iface::IDefdaten& defdaten_;
    // The three caches are mutable because the interface declares the lookups const although they
    // store their answer.
    mutable std::vector<std::string> negativmuster_;
    mutable FormatierungImpl formatierung_;
    mutable PruefziffernverfahrenDefinitionImpl pruefverfahren_;
};

}  // namespace tesk::quo2
