// The data block of a tax declaration, which names the values of its header ("Vorsatz") and keeps the private
// Kennnummern of its fields. The submission list owns it; one thread uses it at a time.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "comp/teskquo2/quo_daten.h"

namespace tesk::quo2 {

class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class QUOErklDaten : public QUODaten {
public:
    std::string getIdentifierText(const vestrarules_54_0::IIdentifier& identifier) const override;
    void dump() const override;

    // The header values are ordinary field values, which rules and the payload writer see like any other.
    std::string getUnterfallart() const { return getVorsatz(VorsatzFeld::Unterfallart); }
    std::string getOrdNrArt() const { return getVorsatz(VorsatzFeld::OrdNrArt); }
    std::string getVorgang() const { return getVorsatz(VorsatzFeld::Vorgang); }
    virtual std::string getStNr() const { return getVorsatz(VorsatzFeld::StNr); }
    std::string getID() const { return getVorsatz(VorsatzFeld::Id); }
    std::string getIDEhefrau() const { return getVorsatz(VorsatzFeld::IdEhefrau); }
    std::string getZeitraum() const { return getVorsatz(VorsatzFeld::Zeitraum); }
    std::string getErstelldatum() const { return getVorsatz(VorsatzFeld::Erstelldatum); }
    std::string getErstellzeit() const { return getVorsatz(VorsatzFeld::Erstellzeit); }
    std::string getAbsName() const { return getVorsatz(VorsatzFeld::AbsName); }
    std::string getAbsStr() const { return getVorsatz(VorsatzFeld::AbsStr); }
    std::string getAbsPlz() const { return getVorsatz(VorsatzFeld::AbsPlz); }
    std::string getAbsOrt() const { return getVorsatz(VorsatzFeld::AbsOrt); }

    void setUnterfallart(std::string_view value) { setVorsatz(VorsatzFeld::Unterfallart, value); }
    void setOrdNrArt(std::string_view value) { setVorsatz(VorsatzFeld::OrdNrArt, value); }
    void setVorgang(std::string_view value) { setVorsatz(VorsatzFeld::Vorgang, value); }
    void setStNr(std::string_view value) { setVorsatz(VorsatzFeld::StNr, value); }
    void setID(std::string_view value) { setVorsatz(VorsatzFeld::Id, value); }
    void setIDEhefrau(std::string_view value) { setVorsatz(VorsatzFeld::IdEhefrau, value); }
    void setZeitraum(std::string_view value) { setVorsatz(VorsatzFeld::Zeitraum, value); }
    void setErstelldatum(std::string_view value) { setVorsatz(VorsatzFeld::Erstelldatum, value); }
    void setErstellzeit(std::string_view value) { setVorsatz(VorsatzFeld::Erstellzeit, value); }
    void setAbsName(std::string_view value) { setVorsatz(VorsatzFeld::AbsName, value); }
    void setAbsStr(std::string_view value) { setVorsatz(VorsatzFeld::AbsStr, value); }
    void setAbsPlz(std::string_view value) { setVorsatz(VorsatzFeld::AbsPlz, value); }
    void setAbsOrt(std::string_view value) { setVorsatz(VorsatzFeld::AbsOrt, value); }

    // Kept beside the payload: the read copies the first five into the first block, and processing adds the last.
    const std::string& getCopyright() const { return copyright_; }
    const std::string& getBescheid() const { return bescheid_; }
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    const std::string& getTeleNummer() const { return teleNummer_; }

    void setCopyright(std::string_view text) { copyright_ = text; }
    void setBescheid(std::string_view text) { bescheid_ = text; }
    void setArtRueckuebermittlung(std::string_view text) { artRueckuebermittlung_ = text; }
    void setSchluesselRueckuebermittlung(std::string_view text) { schluesselRueckuebermittlung_ = text; }
    void setAdresseRueckuebermittlung(std::string_view text) { adresseRueckuebermittlung_ = text; }
    void setTeleNummer(std::string_view text) { teleNummer_ = text; }

    /// The submitter's own name for a field occurrence; empty if it has none.
    std::string_view getPrivateKennnummer(const vestrarules_54_0::IIdentifier& identifier) const;
    /// Throws `PrivateKennnummerFehler` if the occurrence has one already.
    void setPrivateKennnummer(const vestrarules_54_0::IIdentifier& identifier, std::string_view kennnummer);

protected:
    enum class VorsatzFeld {
        Unterfallart,
        OrdNrArt,
        Vorgang,
        StNr,
        Id,
        IdEhefrau,
        Zeitraum,
        Erstelldatum,
        Erstellzeit,
        AbsName,
        AbsStr,
        AbsPlz,
        AbsOrt,
    };

private:
    virtual std::string_view getVorsatzPath(VorsatzFeld feld) const;
    std::string getVorsatz(VorsatzFeld feld) const;
    void setVorsatz(VorsatzFeld feld, std::string_view value);

    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    vestrarules_54_0::ValueMap privateKennnummern_;
};

/// A declaration in the eXML layout, whose header lies under "/Vorsatz". Every block that is read is one.
class QUOEErklDaten final : public QUOErklDaten {
public:
    std::string getIdentifierText(const vestrarules_54_0::IIdentifier& identifier) const override;
    void dump() const override;
    /// The tax number if the kind of order number is "S", and otherwise the order term.
    std::string getStNr() const override;

private:
    std::string_view getVorsatzPath(VorsatzFeld feld) const override;
};

}  // namespace tesk::quo2
