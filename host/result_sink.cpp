/*
 * Turns the results of a check into findings for the receiver and counts them. A caller gets a
 * record from createRecord, fills it and hands it back to addError or addHint; formal errors and
 * block errors arrive without a record. The tally is the only thing kept from one call to the
 * next, and hasErrors is answered from it.
 */
#include "host/result_sink.h"

#include <utility>

namespace tesk::host {

using namespace plugin2::iface;

namespace {

// Each setter writes straight into a Finding, so no conversion is needed when the record is handed
// back.
class ResultRecord final : public IResultRecord {
public:
    void setFeld(std::string_view feld) override { finding_.field = feld; }
    void setZeilennummer(std::string_view zeilennummer) override { finding_.line = zeilennummer; }
    void setKontexte(Kontexte kontexte) override { finding_.contexts = std::move(kontexte); }
    void setPrivateKennnummer(std::string_view kennnummer) override { finding_.alias = kennnummer; }
    void setRegelname(std::string_view regelname) override { finding_.rule = regelname; }
    void setFehlerKennung(std::string_view kennung) override { finding_.key = kennung; }
    void setText(std::string_view text) override { finding_.text = text; }
    std::string_view getFehlerKennung() const override { return finding_.key; }

    // A submission has one block, and the field's path shows all its indices.
    void setNutzdatenTicket(std::string_view /*ticket*/) override {}
    void setLetzterIndex(std::string_view /*index*/) override {}
    void setErsterIndex(std::string_view /*index*/) override {}
    void setLieferung(std::string_view /*lieferung*/) override {}

    const Finding& getFinding() const { return finding_; }

private:
    Finding finding_;
};

const Finding& findingOf(const IResultRecord& record) {
    // Casting a reference throws std::bad_cast for a record of another class, so only those from
    // createRecord are accepted. The finding belongs to the record and lives no longer than it.
    return dynamic_cast<const ResultRecord&>(record).getFinding();
}

}  // namespace

std::unique_ptr<IResultRecord> ResultSink::createRecord() {
    return std::make_unique<ResultRecord>();
}

void ResultSink::addError(const IResultRecord& record) {
    // Counted before the receiver is called, so hasErrors is already true while the receiver runs,
    // and the error counts even if it throws.
    ++tally_.errors;
    receiver_.addFinding(Severity::Error, findingOf(record));
}

void ResultSink::addHint(const IResultRecord& record) {
    // Hints have a count of their own and leave hasErrors as it is.
    ++tally_.hints;
    receiver_.addFinding(Severity::Hint, findingOf(record));
}

void ResultSink::addFormalError(const FormalError& error) {
    ++tally_.errors;
    // The temporary finding holds its own copies of the texts and lasts until addFinding returns;
    // a receiver that needs it longer must copy it.
    receiver_.addFinding(Severity::Error, {.rule = std::string(error.regelname),
                                           .key = std::string(error.fehlerKennung),
                                           .field = std::string(error.feld),
                                           .line = std::string(error.zeilennummer),
                                           .text = std::string(error.text),
                                           .alias = std::string(error.privateKennnummer),
                                           .contexts = error.kontexte});
}

void ResultSink::addBlockError(std::string_view /*ticket*/, BlockError error) {
    // A block error has no Finding and takes its own way to the receiver, but it counts like any
    // other error.
    ++tally_.errors;
    receiver_.addBlockError(error);
}

}  // namespace tesk::host
