// Turns the findings of the rule runtime into records of the host, hands them to its sink and counts them.
// It lives on the stack while one block is validated and owns nothing; one thread uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "comp/teskquo2/pipeline/processing_step.h"
#include "rulesruntime/daten.h"
#include "rulesruntime/ergebnis.h"
#include "rulesruntime/meta/form_element.h"

namespace vestrarules_54_0 {
class IMetaDataValidierung;
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

class QuoErgebnisAdapter final : public vestrarules_54_0::IErgebnis {
public:
    /// The values that tell repetitions apart are read from `view`, which is the block or a view of it.
    QuoErgebnisAdapter(const IProcessingParameters& parameters, const QUODaten& block,
                       const vestrarules_54_0::IDaten& view, const vestrarules_54_0::IMetaDatenartVZApp& meta,
                       IResultSink& sink);

    /// The host takes no information findings.
    void addInfo(std::string_view ruleName, std::string_view key, const vestrarules_54_0::IIdentifier& field,
                 std::string_view text) override;
    void addHint(std::string_view ruleName, std::string_view key, const vestrarules_54_0::IIdentifier& field,
                 std::string_view text) override;
    void addError(std::string_view ruleName, std::string_view key, const vestrarules_54_0::IIdentifier& field,
                  std::string_view text) override;
    std::int32_t count() const override { return getErrorCount(); }

    void addHintExt(std::string_view ruleName, std::string_view key, const vestrarules_54_0::IIdentifier& field,
                    std::string_view /*extra*/, std::string_view text) {
        addHint(ruleName, key, field, text);
    }
    void addErrorExt(std::string_view ruleName, std::string_view key, const vestrarules_54_0::IIdentifier& field,
                     std::string_view /*extra*/, std::string_view text) {
        addError(ruleName, key, field, text);
    }
    /// The record must come from the adapter's sink.
    void addErrorRecord(const plugin2::iface::IResultRecord& record);

    std::int32_t getErrorCount() const { return fehler_; }
    std::int32_t getHinweisAnzahl() const { return hinweise_; }

private:
    bool isDropped(std::string_view key) const;
    std::unique_ptr<plugin2::iface::IResultRecord> makeRecord(std::string_view ruleName, std::string_view key,
                                                              const vestrarules_54_0::IIdentifier& field,
                                                              std::string_view text) const;
    void describeOccurrence(plugin2::iface::IResultRecord& record, const vestrarules_54_0::IIdentifier& field) const;
    plugin2::iface::Kontexte collectKontexte(const vestrarules_54_0::FormElement& group,
                                             vestrarules_54_0::IndexSpan indices) const;
    std::string_view readIndexField(const vestrarules_54_0::FormElement& indexField,
                                    vestrarules_54_0::IndexSpan indices) const;

    const QUODaten& block_;
    /// The block again, or null if it is no declaration.
    const QUOErklDaten* erklaerung_;
    const vestrarules_54_0::IDaten& view_;
    const vestrarules_54_0::IMetaDataValidierung& form_;
    IResultSink& sink_;
    bool z47dv_;
    bool testfall_;
    std::int32_t hinweise_ = 0;
    std::int32_t fehler_ = 0;
};

}  // namespace tesk::quo2
