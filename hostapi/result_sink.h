// The host's receiver of what processing finds and generates: errors, hints, Telenummer and order term.
// The host owns the sink, which copies whatever it keeps; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesk::plugin2::iface {

/// Name and value of the index fields that tell apart the repetitions in which a finding lies.
using Kontexte = std::vector<std::pair<std::string, std::string>>;

/// The errors of a whole data block, by their numbers in the host's catalogue.
enum class BlockError : std::int32_t {
    ReceiverDiffersFromTaxNumber = 10010,
    ReturnTransmissionInvalid = 10150,
    ReceiverIsNoTaxOffice = 10422,
    FieldNeedsAuthentication = 10441,
    AuthenticationNeedsField = 10442,
};

/// One error or hint, filled by the plug-in.
class IResultRecord {
public:
    virtual ~IResultRecord() = default;

    virtual void setNutzdatenTicket(std::string_view ticket) = 0;
    virtual void setFeld(std::string_view feld) = 0;
    virtual void setLetzterIndex(std::string_view index) = 0;
    virtual void setErsterIndex(std::string_view index) = 0;
    virtual void setZeilennummer(std::string_view zeilennummer) = 0;
    virtual void setKontexte(Kontexte kontexte) = 0;
    virtual void setLieferung(std::string_view lieferung) = 0;
    virtual void setPrivateKennnummer(std::string_view kennnummer) = 0;
    virtual void setRegelname(std::string_view regelname) = 0;
    /// The rule number, or the error key of a formal error.
    virtual void setFehlerKennung(std::string_view kennung) = 0;
    virtual void setText(std::string_view text) = 0;

    virtual std::string_view getFehlerKennung() const = 0;
};

/// What a record holds, handed over in one call.
struct FormalError {
    std::string_view nutzdatenTicket;
    std::string_view feld;
    std::string_view letzterIndex;
    std::string_view ersterIndex;
    std::string_view zeilennummer;
    Kontexte kontexte;
    std::string_view lieferung;
    std::string_view privateKennnummer;
    std::string_view regelname;
    std::string_view fehlerKennung;
    std::string_view text;
};

class IResultSink {
public:
    virtual ~IResultSink() = default;

    virtual std::unique_ptr<IResultRecord> createRecord() = 0;
    /// The record must come from `createRecord` of the same sink.
    virtual void addError(const IResultRecord& record) = 0;
    virtual void addHint(const IResultRecord& record) = 0;
    virtual void addFormalError(const FormalError& error) = 0;
    virtual void addBlockError(std::string_view ticket, BlockError error) = 0;
    /// Whether an error of any kind has been reported.
    virtual bool hasErrors() const = 0;

    virtual void setTeleNummer(std::string_view teleNummer, std::string_view ticket) = 0;
    /// Empty if none was generated for the block.
    virtual void setOrdnungsbegriff(std::string_view ordnungsbegriff, std::string_view ticket) = 0;
};

}  // namespace tesk::plugin2::iface
