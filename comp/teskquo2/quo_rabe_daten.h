// The reference data (RABE) of one data block: its two ids, and a ReferenzID for some of its field occurrences.
// A value type that the block holds; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "comp/teskquo2/quo_identifier.h"
#include "rulesruntime/exml/rabe_daten.h"
#include "rulesruntime/value_map.h"

namespace tesk::quo2 {

class QUORabeDaten final : public vestrarules_54_0::IRabeDaten {
public:
    std::string_view getRabeId() const override { return rabeId_; }
    void setRabeId(std::string_view rabeId) override { rabeId_ = rabeId; }
    std::string_view getVerifikationsId() const override { return verifikationsId_; }
    void setVerifikationsId(std::string_view verifikationsId) override { verifikationsId_ = verifikationsId; }

    std::string_view getReferenzId(const vestrarules_54_0::IIdentifier& identifier) const override {
        return referenzIds_.find(checkIndices(identifier)).value_or("");
    }
    void setReferenzId(const vestrarules_54_0::IIdentifier& identifier, std::string_view referenzId) override {
        referenzIds_.assign(checkIndices(identifier), referenzId);
    }
    std::unique_ptr<vestrarules_54_0::IRabeDatenIterator> getReferenzIds() const override {
        return std::make_unique<vestrarules_54_0::ValueMap::Cursor>(referenzIds_);
    }
    std::uint32_t countReferenzIds() const { return static_cast<std::uint32_t>(referenzIds_.size()); }
    void clearReferenzIds() { referenzIds_ = {}; }

    bool isEmpty() const { return rabeId_.empty() && verifikationsId_.empty() && referenzIds_.empty(); }

private:
    std::string rabeId_;
    std::string verifikationsId_;
    vestrarules_54_0::ValueMap referenzIds_;
};

}  // namespace tesk::quo2
