// One data block of a submission: the values of its header, the field values of its payload and its reference data.
// The submission list owns it; one thread uses it at a time. It stores and looks up, and decides nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/teskquo2/quo_rabe_daten.h"
#include "hostapi/nutzdaten.h"
#include "hostapi/print_identifier.h"
#include "rulesruntime/daten.h"
#include "rulesruntime/exml/xml_reader.h"
#include "rulesruntime/value_map.h"

namespace tesk::quo2 {

/// Every operation that takes an identifier throws `std::invalid_argument` for one without indices.
class QUODaten : public vestrarules_54_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    using ZusatzDaten = vestrarules_54_0::ZusatzDaten;

    QUODaten() = default;
    /// The name stands in front of every identifier text.
    explicit QUODaten(std::string name) : name_(std::move(name)) {}

    std::string_view getWert(const vestrarules_54_0::IIdentifier& identifier) const override;
    std::string getIdentifierText(const vestrarules_54_0::IIdentifier& identifier) const override;
    std::unique_ptr<vestrarules_54_0::IDatenIterator> createIterator() const override;
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> createPrintIterator() const;
    /// Replaces a stored value.
    void addWert(const vestrarules_54_0::IIdentifier& identifier, std::string_view value) override;
    /// Stores the value only if the occurrence has none, and says whether it did.
    bool insertWert(const vestrarules_54_0::IIdentifier& identifier, std::string_view value);

    /// Logs the identifiers, never the values.
    virtual void dump() const;

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
    const std::string& getHeaderVersion() const { return headerVersion_; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getProduktName() const { return produktName_; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }

    void setNutzdatenTicket(std::string_view text) { nutzdatenTicket_ = text; }
    void setHeaderVersion(std::string_view text) { headerVersion_ = text; }
    void setEmpfaengerId(std::string_view text) { empfaengerId_ = text; }
    void setEmpfaenger(std::string_view text) { empfaenger_ = text; }
    void setProduktName(std::string_view text) { produktName_ = text; }
    void setProduktVersion(std::string_view text) { produktVersion_ = text; }
    void setDatenLieferant(std::string_view text) { datenLieferant_ = text; }
    void addZusatzInfo(std::string_view text) { zusatzInfos_.emplace_back(text); }

    const std::string& getNutzdatenVersion() const { return nutzdatenVersion_; }
    const std::string& getNutzdatenArt() const { return nutzdatenArt_; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
    const ZusatzDaten& getZusatzDaten() const { return zusatzDaten_; }
    const QUORabeDaten& getRabeDaten() const { return rabeDaten_; }
    QUORabeDaten& getRabeDaten() { return rabeDaten_; }

    void setNutzdatenVersion(std::string_view text) { nutzdatenVersion_ = text; }
    void setNutzdatenArt(std::string_view text) { nutzdatenArt_ = text; }
    void setAnhaengeVersion(std::string_view text) { anhaengeVersion_ = text; }
    void swapZusatzDaten(ZusatzDaten& other) { zusatzDaten_.swap(other); }
    void setRabeDaten(QUORabeDaten rabeDaten) { rabeDaten_ = std::move(rabeDaten); }

private:
    std::string name_;

    std::string nutzdatenTicket_;
    std::string headerVersion_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;

    std::string nutzdatenVersion_;
    std::string nutzdatenArt_;
    std::string anhaengeVersion_;
    ZusatzDaten zusatzDaten_;
    vestrarules_54_0::ValueMap werte_;
    QUORabeDaten rabeDaten_;
};

}  // namespace tesk::quo2
