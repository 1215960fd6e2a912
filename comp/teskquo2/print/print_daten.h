// The view of one data block that the print engine and the print classes read. It keeps the values in print order in a
// copy of its own, so that printing changes nothing. The driver owns it for one call of the engine; one thread uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "comp/teskquo2/print/print_order.h"
#include "hostapi/print/print_daten.h"
#include "rulesruntime/formal/darstellungs_parameter.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

class PrintDaten final : public plugin2::iface::IPrintDaten {
public:
    using Item = plugin2::iface::IPrintIdentifier;
    using Iterator = plugin2::iface::IPrintDatenIterator;

    /// Whatever is passed by reference must outlive the view.
    PrintDaten(const QUODaten& block, std::int32_t blockIndex, std::int32_t blockCount,
               const vestrarules_54_0::IMetaDatenartVZApp& meta,
               const plugin2::iface::IProcessingParameters& parameters, std::string fileName,
               const plugin2::iface::IDefdaten& defdaten);

    std::string_view getWert(const Item& item) const override;
    std::string_view getReferenzId(const Item& item) const override;
    bool hasReferenzIds() const override { return !values_.referenzIds.empty(); }
    std::string getIdentifierText(const Item& item) const override;
    static std::string_view getPfad(const Item& item) { return item.getPath(); }

    std::unique_ptr<Iterator> createIterator() const override;
    std::unique_ptr<Iterator> createIteratorAt(std::string_view path) const override;
    bool containsWert(std::string_view path) const override;
    std::string_view getWertByName(std::string_view feldName) const override;
    std::optional<std::string> getFeldPfad(std::string_view feldName) const override;

    std::string getFeldtyp(const Item& item) const override;
    std::string getSonderdruck(const Item& item) const override;
    std::string getFormat(const Item& item) const override;
    std::int32_t getNachkommastellen(const Item& item) const override;

    std::string_view getKennzahl(const Item& item) const override;
    std::string_view getSachbereich(const Item& item) const override;
    void setSbKzUnterdrueckt(bool suppressed) override { sbKzUnterdrueckt_ = suppressed; }

    std::string getOberflaechenwert(std::string_view path, std::string_view key) const override;
    bool isZ47DV() const override;
    bool queryFlagA(const Item& /*item*/) const override { return false; }
    bool queryFlagB(const Item& /*item*/) const override { return false; }

    const plugin2::iface::IProcessingParameters& getProcessingParameters() const override { return parameters_; }
    const plugin2::iface::IDefdaten& getDefdaten() const override { return defdaten_; }
    const plugin2::iface::INutzdatenblock& getNutzdatenblock() const override { return block_; }
    std::int32_t getBlockIndex() const override { return blockIndex_; }
    std::int32_t getBlockCount() const override { return blockCount_; }
    std::string getFileName() const override { return fileName_; }

private:
    /// Null, and a warning unless the field is an internal one, if the form has no such field.
    const vestrarules_54_0::IMetaFeld* findFeld(std::string_view path) const;
    /// The value that selects among the field's Sachbereich and Kennzahl variants; empty where there are none.
    std::string_view getSbKzIndexValue(const vestrarules_54_0::IMetaFeld& feld, const Item& item) const;

    const QUODaten& block_;
    std::int32_t blockIndex_;
    std::int32_t blockCount_;
    const vestrarules_54_0::IMetaDatenartVZApp& meta_;
    const plugin2::iface::IProcessingParameters& parameters_;
    const plugin2::iface::IDefdaten& defdaten_;
    std::string fileName_;
    PrintValues values_;
    vestrarules_54_0::DarstellungsParameter darstellung_;
    bool sbKzUnterdrueckt_ = false;
};

}  // namespace tesk::quo2
